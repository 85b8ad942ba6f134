/*
 * Passes analytics events to a journal while collection is switched on.
 */
#pragma once

#include "platform/analytics/Journal.h"

namespace Platform {

class IAnalyticsClient {
public:
    static constexpr const char* LOGIN_EVENT = "login";

    virtual ~IAnalyticsClient() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

class JournalAnalyticsClient final : public IAnalyticsClient {
public:
    JournalAnalyticsClient(const std::string& folder, EventPoster& poster) : journal(folder, "analytics", poster) {}

    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        if (isCollecting) journal.Write(name, parameters);
    }

private:
    Journal journal;
    // Off until `SetCollectionEnabled(true)`. It is read at each event, and one logged while it is
    // off is dropped, not kept for later.
    bool isCollecting = false;
};

}  // namespace Platform
