#pragma once

#include "platform/analytics/Journal.h"

namespace Platform {

/// The service that credits installs to campaigns.
class IAttributionClient {
public:
    struct Account {
        std::string developerKey;  ///< A secret: never logged or journalled.
        std::string appId;
        bool isDebug = false;
    };

    virtual ~IAttributionClient() = default;

    virtual void Init(const Account& account) = 0;
    /// Every value is text.
    virtual void TrackRichEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class JournalAttributionClient final : public IAttributionClient {
public:
    JournalAttributionClient(const std::string& folder, EventPoster& poster) : journal(folder, "attribution", poster) {}

    void Init(const Account& account) override { journal.Write("launch", {{"app_id", account.appId}}); }
    void TrackRichEvent(const std::string& name, const EventParameters& parameters) override {
        journal.Write(name, parameters);
    }

private:
    Journal journal;
};

}  // namespace Platform
