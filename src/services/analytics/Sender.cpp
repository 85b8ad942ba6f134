/*
 * Filters events as they arrive and releases them in the same order.
 */
#include "services/analytics/Sender.h"

#include <algorithm>

namespace Tessavo::Analytics {

void Sender::SendEvent(const std::shared_ptr<AnalyticEvent>& event) {
    if (Accepts(*event)) queue.push_back(event);
}

void Sender::Tick() {
    if (queue.empty() || !IsServiceStarted()) return;
    const auto event = std::move(queue.front());
    // Removed before delivery, so an event sent from within Deliver simply joins the back of the
    // queue.
    queue.pop_front();
    Deliver(*event);
}

bool Sender::IsListed(const AnalyticEvent& event, const AnalyticEvents& list) {
    return std::ranges::any_of(list, [&](const auto& listed) { return event.Equals(listed.get()); });
}

}  // namespace Tessavo::Analytics
