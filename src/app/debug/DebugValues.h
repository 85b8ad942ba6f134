/*
 * Plain switches, all off by default, that AppDebugModes copies from the first non-null pointer it
 * is given and then reads through member pointers. Changing the caller's struct after that copy
 * has no effect, and a new topic needs an accessor there too.
 */
#pragma once

namespace Tessavo::ApplicationUtils {

/// Which topics write debug lines in development mode.
struct DebugValues {
    bool AppSettings = false;
    bool AppPlayerPrefs = false;
    bool Optimization = false;
    bool Common = false;
    bool Singleton = false;
    bool GameData = false;
    bool Leaderboard = false;
    bool Advertisments = false;
    bool Achievments = false;
    bool AnalyticSenders = false;
    bool Analytic = false;
    bool PushNotifiaction = false;
    bool Requests = false;
    bool RequestsQueue = false;
    bool ConnectionManager = false;
    bool Bundles = false;
    bool Gui = false;
    bool Sounds = false;
    bool Localization = false;
    bool SplashLoading = false;
    bool Players = false;
    bool FB = false;
    bool Gamecenter = false;
    bool BundlesMirrorLoading = false;
};

}  // namespace Tessavo::ApplicationUtils
