#pragma once

#include <deque>

#include "services/analytics/AnalyticEvent.h"

namespace Tessavo::Analytics {

/// Queues the events that one service wants, and passes it one per frame once it has started.
class Sender {
public:
    virtual ~Sender() = default;

    void SendEvent(const std::shared_ptr<AnalyticEvent>& event);
    void Tick();

protected:
    virtual bool Accepts(const AnalyticEvent& event) const = 0;
    virtual bool IsServiceStarted() const = 0;
    virtual void Deliver(const AnalyticEvent& event) = 0;

    /// A snapshot counts as its source.
    static bool IsListed(const AnalyticEvent& event, const AnalyticEvents& list);

private:
    std::deque<std::shared_ptr<AnalyticEvent>> queue;
};

}  // namespace Tessavo::Analytics
