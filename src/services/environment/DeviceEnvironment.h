#pragma once

#include <string_view>

#include "engine/core/Event.h"

struct LLDeviceEnvironment {
    /// The share sheet can hand a picture to anything, so no app counts as missing here.
    static bool IsApplicationInstalled(std::string_view) { return true; }
};

/// Keeps whether the social network's app is installed, which may change while this one is in the background.
class DeviceEnvironment : public Engine::Tracked {
public:
    static constexpr const char* FACEBOOK_APP_LINK = "com.facebook.katana";

    Engine::Event<bool> OnFacebookAppAvailabilityChanged;

    static bool IsDeviceScreenIphoneXSimilar() { return false; }

    void Initialize();
    void Dispose();

    bool IsFacebookAppInstalled() const { return isFacebookAppInstalled; }
    void SetIsFacebookAppInstalled(bool isInstalled);
    void CheckIsFacebookInstalled();

private:
    bool isFacebookAppInstalled = false;
};
