/*
 * Counts the pointers that hold a control down and turns a press into a shrink that is complete at
 * once and fades after the last release. Pointer events set the state, `Update` wears it off, and
 * `GetAppearance` turns it into a scale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float RELEASE_SECONDS = 0.12f;
constexpr float DISABLED_ALPHA = 0.45f;

}  // namespace

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) Canvas::MarkChanged();
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = FindRunning<CanvasGroup>(*object); group && !group->interactable) return false;
    }
    return interactable;
}

Appearance Selectable::GetAppearance() const {
    // Squaring eases the shrink out: at a pressed scale of 0.96, a half-faded press gives 1 - 0.04
    // * 0.25 = 0.99.
    return {interactable ? 1 : DISABLED_ALPHA, 1 + (pressedScale - 1) * depression * depression};
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++pressCount;
    depression = 1;
    Canvas::MarkChanged();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // A press that was refused was not counted, so its release must not take the count below zero.
    pressCount = std::max(0, pressCount - 1);
}

void Selectable::Update() {
    if (pressCount > 0 || depression == 0) return;
    depression = std::max(0.0f, depression - Time::Delta() / RELEASE_SECONDS);
    Canvas::MarkChanged();
}

void Selectable::OnDisable() {
    UiComponent::OnDisable();
    pressCount = 0;
    depression = 0;
}

}  // namespace Engine
