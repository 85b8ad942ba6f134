/*
 * Gathers the names by which scenes and sprites are looked up, along with store links that come
 * from the deployment settings.
 */
#pragma once

#include <string>

#include "app/startup/DeploymentSettings.h"

struct GameConstants {
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr const char* INGAME_SCENE = "InGame";
    static constexpr const char* ONBOARDING_SCENE = "OnBoarding";
    static constexpr const char* ONBOARDING_SCENE_UPDATE = "OnBoarding(Update)";
    /// The entry scene, and the hop between most others.
    static constexpr const char* PRIVACY_POLICY_SCENE = "PrivacyPolicy";
    static constexpr const char* SLIME_CREATION_SCENE = "SlimeCreation";

    static constexpr const char* PHOTO_SLIME = "user_photo_slime";

    static constexpr const char* TRIGGER_BORDER_SPRITE_NAME = "border";
    static constexpr const char* TRIGGER_ADS_SPRITE_NAME = "ads";
    static constexpr const char* TRIGGER_FACEBOOK_SPRITE_NAME = "facebook";
    static constexpr const char* TRIGGER_BUNDLE_SPRITE_NAME = "bundle";

    /// The store pages of the partner's apps.
    struct Link {
        // A function rather than a constant, because the address is known only once
        // `DeploymentSettings::Load` has run; before that it is empty. Each call reads the current
        // settings and returns its own copy.
        static std::string ITUNES_QUILLET_DRAVELO() { return Velmora::DeploymentSettings::Current().links.dravelo; }
        static std::string ITUNES_QUILLET_MIRROWEN() { return Velmora::DeploymentSettings::Current().links.mirrowen; }
    };
};
