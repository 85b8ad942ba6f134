#pragma once

#include "engine/core/Callback.h"

namespace Brenquil::Analytics::FacebookPlugin {
class FacebookModule;
}
namespace Brenquil::Analytics::PrivacyPolicy {
struct LinkCollector;
}

/// Shares the app's link on the social network, logging in first if need be.
class ShareAppController : public Engine::Tracked {
public:
    using FacebookModule = Brenquil::Analytics::FacebookPlugin::FacebookModule;
    using LinkCollector = Brenquil::Analytics::PrivacyPolicy::LinkCollector;

    /// Either is absent when analytics are switched off, and every sharing then fails.
    ShareAppController(const LinkCollector* linkCollector, FacebookModule* facebookModule)
        : linkCollector(linkCollector), facebookModule(facebookModule) {}

    void ShowFaceBookShareLinkPopup(Engine::Callback<bool> callback);

private:
    void LoginCallback(bool isLoggedIn);
    void ShareLink();

    const LinkCollector* linkCollector;
    FacebookModule* facebookModule;
    Engine::Callback<bool> sharingCallback;
};
