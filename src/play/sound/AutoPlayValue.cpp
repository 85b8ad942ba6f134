/*
 * Turns each real change of the switch into an analytics event, sent before the listeners hear of
 * it; setting the same value again does nothing.
 */
#include "play/sound/AutoPlayValue.h"

#include "engine/core/Time.h"

void AutoPlayValue::SetValue(bool isOn) {
    if (std::exchange(value, isOn) == isOn) return;
    const auto now = Engine::Time::WallClock();
    if (isOn) {
        activationTime = now;
        autoPlayBegin->SendEvent();
    } else {
        duration->Value = int(std::chrono::floor<std::chrono::seconds>(now - activationTime).count());
        autoPlayEnd->SendEvent();
    }
    FireOnValueUpdateEvent(isOn);
}
