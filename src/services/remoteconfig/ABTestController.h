/*
 * Holds the chosen side in a static string shared by all instances, so other code can read it
 * without having one. It starts as the base logic.
 */
#pragma once

#include "services/remoteconfig/RemoteConfigKeeper.h"

/// Reads which side of the onboarding experiment this user is on.
class ABTestController : public Engine::Tracked {
public:
    // Names both the remote value and the stored completion flag, so a new spelling affects both.
    static constexpr const char* SHOWING_ONBOARDING_LOGIC_KEY = "showOnboardingLogic";
    static constexpr const char* BASE_LOGIC_VALUE = "baseLogic";
    static constexpr const char* WITHOUT_ONBOARDING = "withoutOnboarding";

    explicit ABTestController(Tessavo::RemoteConfig::RemoteConfigKeeper* keeper) : remoteConfigKeeper(keeper) {}

    static const std::string& CurrentLogicKey() { return currentLogicKey; }
    static bool IsOnBoardingShowingLogicABTestCompleted();
    static void SetIsOnBoardingShowingLogicABTestCompleted(bool isCompleted);

    void Initialize();
    void Dispose();

    static void InitializeOnBoardingLogicABTest(const std::string& keyFromRemote);

private:
    void RemoteConfigCallback();

    static inline std::string currentLogicKey = BASE_LOGIC_VALUE;
    // Borrowed and may be null; when set, it must outlive this object's use of it.
    Tessavo::RemoteConfig::RemoteConfigKeeper* remoteConfigKeeper;
};
