/*
 * Reports changes of colour and geometry to the canvases, but only while the graphic is active and
 * enabled; OnEnable catches up on the rest.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/detail/Drawing.h"

namespace Engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value && IsActiveAndEnabled()) Canvas::MarkChanged();
}

void Graphic::MarkGeometryDirty() {
    geometryDirty = true;
    if (IsActiveAndEnabled()) Canvas::MarkChanged();
}

// Without a LayoutElement the preferred size is not used, so no layout is needed.
void Graphic::MarkLayoutDirty() {
    if (IsActiveAndEnabled() && Object().Get<LayoutElement>()) Layout::MarkDirty(GetRect());
}

void Graphic::OnEnable() {
    UiComponent::OnEnable();
    OnRectChanged();  // It is not told of changes while it is off.
}

}  // namespace Engine
