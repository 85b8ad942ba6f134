/*
 * Serves the social calls locally, without contacting a network of its own. Events pass to the
 * journal, while answers go through OnMainThread instead of being called directly. Initialising
 * and logging in just set a flag and succeed.
 */
#include "platform/analytics/SocialClient.h"

#include "engine/core/OnMainThread.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"

namespace Platform {

using Engine::OnMainThread;

void JournalSocialClient::Initialize(Engine::Callback<> onComplete, Engine::Callback<bool>) {
    isInitialized = true;
    OnMainThread(std::move(onComplete))();
}

void JournalSocialClient::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    journal.Write(name, parameters);
}

void JournalSocialClient::FetchDeferredAppLink(Engine::Callback<AppLink> answer) {
    // Both addresses are the link given at construction; an empty one says there was none.
    OnMainThread(std::move(answer))({deepLink, deepLink});
}

void JournalSocialClient::LogIn(const std::vector<std::string>&, Engine::Callback<LoginResult> answer) {
    isLoggedIn = true;
    OnMainThread(std::move(answer))({.rawResult = "local"});
}

void JournalSocialClient::ShareLink(const std::string& link, const std::string&, const std::string&,
                                    Engine::Callback<ShareResult> answer) {
    // An error text is the sole sign of failure here, and no post id is given.
    OnMainThread(std::move(answer))({.error = device.opener->Open(link) ? "" : "The link did not open"});
}

}  // namespace Platform
