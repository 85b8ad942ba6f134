#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/analytics/Sender.h"

/// Takes every event of the table from the app's services, and keeps their names in the order sent.
class EventJournal final : public Tessavo::Analytics::Sender {
public:
    EventJournal() {
        for (const auto& event : AnalyticsTable::AllEvents()) event->Registry(listener);
    }

    /// The names sent since the last call.
    std::vector<std::string> Drain() {
        for (int i = 0; i < 16; ++i) Tick();
        return std::exchange(names, {});
    }

private:
    bool Accepts(const Tessavo::Analytics::AnalyticEvent&) const override { return true; }
    bool IsServiceStarted() const override { return true; }
    void Deliver(const Tessavo::Analytics::AnalyticEvent& event) override { names.push_back(event.EventName()); }

    Tessavo::Analytics::AnalyticsEventListener listener{{this}};
    std::vector<std::string> names;
};
