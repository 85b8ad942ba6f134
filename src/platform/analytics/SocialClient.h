#pragma once

#include "engine/core/Callback.h"
#include "platform/analytics/Journal.h"

namespace Platform {

struct Device;

/// The social network. It answers on the main thread, in a later frame.
class ISocialClient {
public:
    enum class ShareDialogMode { Automatic, Native, Web, Feed };

    struct AppLink {
        std::string url;  ///< Empty when the install came through no link.
        std::string targetUrl;
    };
    struct LoginResult {
        std::string error;
        bool isCancelled = false;
        std::string rawResult;
    };
    struct ShareResult {
        std::string error;
        bool isCancelled = false;
        std::string postId;
    };

    ShareDialogMode shareDialogMode = ShareDialogMode::Automatic;

    virtual ~ISocialClient() = default;

    /// `onAppShown` hears false while a screen of the client's own covers the app, and true afterwards.
    virtual void Initialize(Engine::Callback<> onComplete, Engine::Callback<bool> onAppShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void FetchDeferredAppLink(Engine::Callback<AppLink> answer) = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Engine::Callback<LoginResult> answer) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           Engine::Callback<ShareResult> answer) = 0;
};

/// Needs no account: events go to a journal, and a link to be shared goes to the opener.
class JournalSocialClient final : public ISocialClient {
public:
    JournalSocialClient(const std::string& folder, EventPoster& poster, Device& device, std::string deepLink)
        : journal(folder, "social", poster), device(device), deepLink(std::move(deepLink)) {}

    void Initialize(Engine::Callback<> onComplete, Engine::Callback<bool> onAppShown) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override { journal.Write("activate_app"); }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override;
    void FetchDeferredAppLink(Engine::Callback<AppLink> answer) override;

    void LogIn(const std::vector<std::string>& readPermissions, Engine::Callback<LoginResult> answer) override;
    bool IsLoggedIn() const override { return isLoggedIn; }
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   Engine::Callback<ShareResult> answer) override;

private:
    Journal journal;
    Device& device;
    std::string deepLink;
    bool isInitialized = false;
    bool isLoggedIn = false;
};

}  // namespace Platform
