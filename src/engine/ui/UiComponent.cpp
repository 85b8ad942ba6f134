/*
 * Tells the canvas and the layout that something changed whenever a component on a rectangle comes
 * or goes.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

void UiComponent::OnEnable() {
    Canvas::MarkChanged();
    Layout::MarkDirty(RectTransform::Of(Object()));
}

void UiComponent::OnDisable() {
    Canvas::MarkChanged();
    Layout::MarkDirty(GetRect());
}

}  // namespace Engine
