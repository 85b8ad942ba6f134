/*
 * Joins the listed events to the listener, which then passes each sent event on to the senders in
 * their order.
 */
#include "services/analytics/AnalyticsManager.h"

#include "app/debug/AppDebugModes.h"
#include "services/analytics/Sender.h"

namespace Tessavo::Analytics {

using namespace ApplicationUtils;

void AnalyticsEventListener::SendEvent(const std::shared_ptr<AnalyticEvent>& event) {
    constexpr DebugTopic LOG{AppDebugModes::ANALYTIC, "Debug parameters: "};
    // Describe is called only when the topic is on, so other sends build no text.
    if (LOG.isOn()) LOG("{}", event->Describe());
    for (Sender* sender : senders) sender->SendEvent(event);
}

void AnalyticsManager::Initialize() {
    for (const auto& event : analyticEvents) event->Registry(listener);
}

void AnalyticsManager::Dispose() {
    for (const auto& event : analyticEvents) event->UnRegistry();
}

}  // namespace Tessavo::Analytics
