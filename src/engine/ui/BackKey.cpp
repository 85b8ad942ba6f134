/*
 * Turns a press of Escape into a click on at most one button. Components list themselves while
 * enabled, and `Dispatch` searches that list from the newest back for one whose button a press
 * could reach.
 */
#include "engine/ui/BackKey.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

/// In the order in which they were switched on.
std::vector<BackKey*>& SwitchedOn() {
    static std::vector<BackKey*> switchedOn;
    return switchedOn;
}

bool IsWithinReach(const BackKey& key) {
    Button* button = key.Object().Get<Button>();
    const RectTransform* rect = RectTransform::Find(&key.Object());
    if (!button || !rect || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    // Anything else that would take a press at the button's centre rules the key out.
    return EventSystem::PressTargetAt(rect->ScreenRect().Center()) == &key.Object();
}

}  // namespace

void BackKey::Dispatch() {
    if (!Input::KeyDown(Key::Escape)) return;
    const auto latest = std::views::reverse(SwitchedOn());
    const auto reached = std::ranges::find_if(latest, [](const BackKey* key) { return IsWithinReach(*key); });
    // The search is over by now, so a click handler may switch keys on or off. The button exists,
    // as `IsWithinReach` has checked.
    if (reached != latest.end()) (*reached)->Object().Get<Button>()->onClick.Raise();
}

void BackKey::OnEnable() {
    SwitchedOn().push_back(this);
}

void BackKey::OnDisable() {
    std::erase(SwitchedOn(), this);
}

}  // namespace Engine
