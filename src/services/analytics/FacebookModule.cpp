/*
 * Drives the social client through its start, app events, deep link, log-in and sharing. Create
 * starts the client if there is consent, OnInitComplete then asks for the deferred link, and
 * DeepLinkCallback has the parameters that the settings allow stored in the preferences. The
 * start, log-in and sharing share currentActivity as a lock: each takes it before calling the
 * client, and its answer frees it.
 */
#include "services/analytics/FacebookModule.h"

#include <algorithm>
#include <ranges>

#include "app/debug/AppDebugModes.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "engine/core/Time.h"

namespace Brenquil::Analytics::FacebookPlugin {
namespace {

using namespace Tessavo::ApplicationUtils;
using Platform::ISocialClient;

constexpr DebugTopic LOG{AppDebugModes::FACEBOOK, "FacebookModule"};

// Empty pieces are kept, so "a=" gives "a" and "", but an empty text gives no parts at all.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

}  // namespace

FacebookModule::FacebookModule(ISocialClient& client, Settings settings)
    : AnalitycsModule("FacebookModule"), client(client), settings(std::move(settings)) {
    Create();
}

void FacebookModule::Create() {
    // A failed start leaves isInit false and the activity None, so a later call may try again.
    if (isInit || currentActivity != FacebookActivity::None || !HasConsent()) return;
    if (client.IsInitialized()) return client.ActivateApp();
    currentActivity = FacebookActivity::Init;
    client.Initialize({this, &FacebookModule::OnInitComplete},
                      {this, [](bool isAppShown) { Engine::Time::SetScale(isAppShown ? 1 : 0); }});
}

void FacebookModule::SendEvent(const std::string& eventName, const Platform::EventParameters& parameters) {
    if (!HasConsent()) return;
    client.LogAppEvent(eventName, parameters);
    LogSend(eventName);
}

// False while the client starts and until the link is answered. An idle client that is not
// initialized, as after a failed start, has no link to wait for.
bool FacebookModule::IsFetchDeepLinkComplete() const {
    if (isFetchDeepLinkComplete || !HasConsent()) return true;
    return currentActivity == FacebookActivity::None && !client.IsInitialized();
}

// For "go?promo=a&flag" the pieces are "promo=a" and "flag": the first is stored if promo is among
// the keys, and the second has no value and is skipped.
void FacebookModule::ParseDeepLink(std::string_view deepLinkUrl) const {
    const auto parts = Split(deepLinkUrl, '?');
    if (parts.size() < 2) return;
    for (const std::string& piece : Split(parts[1], '&')) {
        const auto pair = Split(piece, '=');
        if (pair.size() < 2) continue;
        LOG("pair: {0}={1}", pair[0], pair[1]);
        if (std::ranges::count(settings.deepLinkKeys, pair[0]) > 0) AppPlayerPrefs::SetString(pair[0], pair[1]);
    }
}

void FacebookModule::Login(Engine::Callback<bool> loginCallback) {
    if (currentActivity != FacebookActivity::None) return;
    currentActivity = FacebookActivity::Login;
    const auto onResult = [this, loginCallback](ISocialClient::LoginResult result) {
        // Freed before the callback, so that the callback may itself start another log-in or
        // share.
        currentActivity = FacebookActivity::None;
        loginCallback(result.error.empty() && !result.isCancelled && !result.rawResult.empty());
    };
    client.LogIn({PERMISSION_PUBLIC_PROFILE}, {this, onResult});
}

void FacebookModule::ShareLink(const std::string& link, const std::string& contentTitle,
                               const std::string& contentDescription, Engine::Callback<bool> sharingCallback) {
    if (currentActivity != FacebookActivity::None) return;
    currentActivity = FacebookActivity::Share;
    const auto onResult = [this, sharingCallback](ISocialClient::ShareResult result) {
        currentActivity = FacebookActivity::None;
        sharingCallback(result.error.empty() && !result.isCancelled);
    };
    client.ShareLink(link, contentTitle, contentDescription, {this, onResult});
}

void FacebookModule::OnInitComplete() {
    currentActivity = FacebookActivity::None;
    if (!client.IsInitialized()) return Engine::Log::Info("Failed to Initialize the Facebook SDK");
    // Consent may have been withdrawn while the client was starting.
    if (HasConsent()) client.ActivateApp();
    isInit = true;
    client.FetchDeferredAppLink({this, &FacebookModule::DeepLinkCallback});
}

void FacebookModule::DeepLinkCallback(ISocialClient::AppLink link) {
    if (!link.url.empty()) {
        LOG("DeepLinkCallback - {}", link.targetUrl);
        ParseDeepLink(link.targetUrl);
    }
    // Set for an empty link too, or whoever polls IsFetchDeepLinkComplete would go on waiting.
    isFetchDeepLinkComplete = true;
}

}  // namespace Brenquil::Analytics::FacebookPlugin
