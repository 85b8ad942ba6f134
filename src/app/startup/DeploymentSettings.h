#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Velmora {

/// What a deployer supplies, read once at start.
class DeploymentSettings {
public:
    /// Each field is the key of that path in `settings.json`, such as `storage.url`; docs/deployment.md tells what
    /// each means. Before `Load` every field is empty.
    struct Settings {
        struct Debug {
            bool slimePanel = false;
        };
        struct Storage {
            std::string provider;
            std::string url;
            int downloadSeconds = 0;  ///< 0 or less: the downloader's own limit.
            int reserveMb = -1;       ///< Below 0: the downloader's own reserve.
        };
        /// The groups of outside services, and three single analytics services.
        struct Modules {
            bool IsUseFirebase = false;
            bool isEnableAnalytics = false;
            bool isEnableAds = false;
            bool isEnableLocalPush = false;
            bool isEnableFabricCrashlytics = false;
            bool isEnableCloudStorage = false;
            bool isEnableRemoteConfig = false;
            bool isEnableRemoteLocalizationFromConfig = false;
            bool isEnableAppsFlyer = false;
            bool isEnableFireBase = false;
            bool isEnableFacebook = false;
        };
        struct Analytics {
            std::string url;
            std::string attributionKey;
        };
        struct Device {
            std::string opener;
            std::string scheduler;
            std::string picturesDir;
            std::string contactsDir;
            std::optional<int> simState;
        };
        struct Links {
            std::string terms;
            std::string privacy;
            std::string license;
            std::string shareApp;
            std::string invite;
            std::string store;
            std::string partnerPopup;
            std::string mirrowen;
            std::string dravelo;
            std::string videoAd;
        };
        /// The ids at one ad network.
        struct AdAccount {
            std::string appId;
            std::string rewarded;
            std::string interstitial;
            std::string banner;
        };
        struct Ads {
            bool testMode = false;
            AdAccount adMob;
            AdAccount vidnet;
        };
        struct Protection {
            std::string salt;
        };

        Debug debug;
        Storage storage;
        Modules modules;
        Analytics analytics;
        std::string deepLink;
        std::string playScreen;
        Device device;
        Links links;
        Ads ads;
        Protection protection;
    };

    /// Reads the shipped file and applies each overlay to it as a JSON merge patch: the user's own first, when there
    /// is one, and then the others. A value that an overlay removes returns to the shipped one. An overlay's key that
    /// the shipped file lacks, a value of another type than the shipped one, or one that cannot be used, is a failure
    /// in one line that names the file and the key. Only in the user's own file, which outlives the version that it
    /// was written for, is a key that the shipped file lacks ignored and named in `Warnings()`.
    static Engine::Result<> Load(const std::string& shippedFile, const std::vector<std::string>& overlayFiles,
                                 const std::string& usersOwnFile = {});

    static const Settings& Current();
    /// Of the last `Load`, one line each.
    static const std::vector<std::string>& Warnings();

    /// Whether an overlay gave this field of `Current()` its value.
    template <class T>
    static bool IsOverlaid(const T& field) {
        return IsOverlaidAt(&field);
    }

private:
    static bool IsOverlaidAt(const void* field);
};

}  // namespace Velmora
