#pragma once

#include "services/analytics/AnalyticEvent.h"

namespace Tessavo::Analytics {

class Sender;

/// Hands each sent event to every service's sender.
class AnalyticsEventListener {
public:
    explicit AnalyticsEventListener(std::vector<Sender*> senders) : senders(std::move(senders)) {}

    void SendEvent(const std::shared_ptr<AnalyticEvent>& event);

private:
    std::vector<Sender*> senders;
};

/// Connects the app's events to the listener for as long as the app-wide context lives.
class AnalyticsManager {
public:
    struct Settings {
        AnalyticEvents analyticEvents;
    };

    AnalyticsManager(const Settings& settings, AnalyticsEventListener& listener)
        : analyticEvents(settings.analyticEvents), listener(listener) {}

    void Initialize();
    void Dispose();

private:
    AnalyticEvents analyticEvents;
    AnalyticsEventListener& listener;
};

}  // namespace Tessavo::Analytics
