/*
 * Sends events to their listener, or remembers the last send until Registry supplies one. A plain
 * send passes the event itself, while an immediate one passes a copy with cloned parameters.
 */
#include "services/analytics/AnalyticEvent.h"

#include <utility>

#include "app/debug/AppDebugModes.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tessavo::Analytics {

AnalyticEvent::AnalyticEvent(std::string eventName, Params parameters)
    : eventName(std::move(eventName)), parameters(std::move(parameters)) {}

void AnalyticEvent::SendEvent() {
    // Needs an event owned by a shared_ptr; shared_from_this throws for others.
    if (listener) return listener->SendEvent(shared_from_this());
    hasDelayedSend = true;
    // The later send wins: after an immediate send, a plain one discards the snapshot, so Registry
    // sends the event itself.
    delayedSnapshot.reset();
}

void AnalyticEvent::SendEventImmediately() {
    auto snapshot = std::make_shared<AnalyticEvent>(eventName);
    for (const auto& parameter : parameters) snapshot->parameters.push_back(parameter->Clone());
    // Going through ParentEvent makes a snapshot of a snapshot point to the first event. The
    // pointer does not own it.
    snapshot->parentEvent = &ParentEvent();
    if (listener) return listener->SendEvent(snapshot);
    hasDelayedSend = true;
    delayedSnapshot = std::move(snapshot);
}

void AnalyticEvent::Registry(AnalyticsEventListener& newListener) {
    listener = &newListener;
    // Cleared as it is read, so another Registry does not repeat the send.
    if (!std::exchange(hasDelayedSend, false)) return;
    listener->SendEvent(delayedSnapshot ? std::exchange(delayedSnapshot, nullptr) : shared_from_this());
}

std::string AnalyticEvent::Describe() const {
    // Ordered like the alternatives of AnyValue, whose index picks the word: a float has index 1
    // and gives "Float".
    static constexpr const char* KINDS[] = {"Int", "Float", "String"};
    std::string lines;
    for (const auto& parameter : parameters) {
        lines += fmt::format("{} Parameter : {} = {}\n", KINDS[parameter->Boxed().index()], parameter->NameParameter,
                             parameter->ToString());
    }
    return fmt::format("Event : {0} \n {1}", eventName, lines);
}

}  // namespace Tessavo::Analytics

void SendAnalyticEventHelper::SendEvent(const std::shared_ptr<Tessavo::Analytics::AnalyticEvent>& event) {
    // An empty pointer leads to a debug line instead of a call.
    event ? event->SendEvent() : ShowLogError();
}

void SendAnalyticEventHelper::SendEventImmediately(const std::shared_ptr<Tessavo::Analytics::AnalyticEvent>& event) {
    event ? event->SendEventImmediately() : ShowLogError();
}

void SendAnalyticEventHelper::ShowLogError() {
    using namespace Tessavo::ApplicationUtils;
    DebugTopic{AppDebugModes::ANALYTIC, "Analytic event null"}("You try to send null event, look call stack below");
}
