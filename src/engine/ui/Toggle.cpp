/*
 * Switches between two marks and keeps a group's record of which toggle is on. A change updates
 * the group, then the marks, then the listeners.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    TakeOverGroup();
    ShowMarks();
    onValueChanged.Raise(value);
}

void Toggle::SetGroup(ToggleGroup* value) {
    group = value;
    TakeOverGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !(isOn && group)) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMarks();
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

void Toggle::TakeOverGroup() {
    if (!isOn || !group) return;
    // The record moves first. The previous toggle is already off when its own `SetIsOn` gets here,
    // so it leaves the record alone.
    const Ref<Toggle> previous = std::exchange(group->active, this);
    if (previous && previous.Get() != this) previous->SetIsOn(false);
}

}  // namespace Engine
