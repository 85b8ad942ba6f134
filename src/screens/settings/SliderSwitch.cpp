/*
 * Turns a slider's position into an on/off state with matching text and colour, and lets a click
 * on the handle flip it. The slider holds the truth, and `isOn` is refreshed from it by
 * `ReadState`.
 */
#include "screens/settings/SliderSwitch.h"

using namespace Engine;

void SliderSwitch::SetSliderState(bool on) {
    // A slider already on the right side of the middle isn't moved, so one at 0.8 stays there when
    // set to on.
    if (StandsAtOn() != on) slider->SetValue(on ? 1 : 0);
}

void SliderSwitch::Awake() {
    if (handle) return;
    SceneObject& knob = slider->handleRect->Object();
    handle = knob.GetOrAdd<Button>();
    knob.GetOrAdd<HitArea>();
}

void SliderSwitch::OnEnable() {
    // The slider may have moved while this was not listening.
    ReadState();
    slider->onValueChanged.Add(this, [this](float) { OnSliderValueChanged(); });
    handle->onClick.Add(this, &SliderSwitch::OnHandleClick);
}

void SliderSwitch::OnDisable() {
    slider->onValueChanged.Remove(this);
    handle->onClick.Remove(this);
}

void SliderSwitch::ReadState() {
    isOn = slider->Value() >= MIDDLE;
    if (text) text->SetText(isOn ? "ON" : "OFF");
    if (background) background->SetColor(isOn ? majorColor : minorColor);
}
