#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticEventParam.h"

namespace Tessavo::Analytics {

class AnalyticsEventListener;

/// Something worth reporting, with the parameters that go along. Get one from `AnalyticsTable`. Main thread.
class AnalyticEvent : public std::enable_shared_from_this<AnalyticEvent> {
public:
    using Params = std::vector<std::shared_ptr<AnalyticEventParam>>;

    explicit AnalyticEvent(std::string eventName, Params parameters = {});

    /// Each service reads the parameters when its turn comes, which may be some frames later.
    void SendEvent();
    /// Sends the parameters' values as they are now.
    void SendEventImmediately();

    /// Until an event has a listener it keeps its last send, which this makes.
    void Registry(AnalyticsEventListener& newListener);
    void UnRegistry() { listener = nullptr; }

    const std::string& EventName() const { return eventName; }
    const Params& GetParams() const { return parameters; }

    /// The event that this snapshot was taken from, or else the event itself.
    const AnalyticEvent& ParentEvent() const { return parentEvent ? *parentEvent : *this; }
    bool Equals(const AnalyticEvent* other) const { return other && &ParentEvent() == &other->ParentEvent(); }

    /// The name and a line per parameter, for debug lines.
    std::string Describe() const;

private:
    std::string eventName;
    Params parameters;
    bool hasDelayedSend = false;
    std::shared_ptr<AnalyticEvent> delayedSnapshot;  ///< Empty when the delayed send is of the event itself.
    const AnalyticEvent* parentEvent = nullptr;
    AnalyticsEventListener* listener = nullptr;
};

using AnalyticEvents = std::vector<std::shared_ptr<AnalyticEvent>>;

}  // namespace Tessavo::Analytics

/// For callers whose event may be empty.
struct SendAnalyticEventHelper {
    static void SendEvent(const std::shared_ptr<Tessavo::Analytics::AnalyticEvent>& event);
    static void SendEventImmediately(const std::shared_ptr<Tessavo::Analytics::AnalyticEvent>& event);
    static void ShowLogError();
};
