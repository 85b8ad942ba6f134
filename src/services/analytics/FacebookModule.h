#pragma once

#include "platform/analytics/SocialClient.h"
#include "services/analytics/AnalitycsModule.h"

namespace Brenquil::Analytics::FacebookPlugin {

/// The social network: app events, the install's deep link, log-in and link sharing. One request runs at a time;
/// another made meanwhile is ignored and never answered. Absent from the container when it is switched off.
class FacebookModule final : public AnalitycsModule {
public:
    struct Settings {
        Tessavo::Analytics::AnalyticEvents excludeAnalyticEvents;
        /// The only preferences that a deep link may set.
        std::vector<std::string> deepLinkKeys;
    };

    FacebookModule(Platform::ISocialClient& client, Settings settings);

    const Settings& ModuleSettings() const { return settings; }
    Platform::ISocialClient& Client() const { return client; }

    void Create() override;
    void SendEvent(const std::string& eventName, const Platform::EventParameters& parameters);

    /// Also true when no link will ever come.
    bool IsFetchDeepLinkComplete() const;
    void ParseDeepLink(std::string_view deepLinkUrl) const;

    void Login(Engine::Callback<bool> loginCallback);
    void ShareLink(const std::string& link, const std::string& contentTitle, const std::string& contentDescription,
                   Engine::Callback<bool> sharingCallback);

private:
    enum class FacebookActivity { None = 0, Init = 1, Login = 2, Share = 3 };

    static constexpr const char* PERMISSION_PUBLIC_PROFILE = "public_profile";

    void OnInitComplete();
    void DeepLinkCallback(Platform::ISocialClient::AppLink link);

    Platform::ISocialClient& client;
    Settings settings;
    FacebookActivity currentActivity = FacebookActivity::None;
    bool isFetchDeepLinkComplete = false;
};

class FbSender final : public ModuleSender<FacebookModule> {
public:
    using ModuleSender::ModuleSender;

private:
    bool Accepts(const AnalyticEvent& event) const override {
        return !IsListed(event, module.ModuleSettings().excludeAnalyticEvents);
    }
};

}  // namespace Brenquil::Analytics::FacebookPlugin
