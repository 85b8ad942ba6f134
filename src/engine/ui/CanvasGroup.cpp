/*
 * Stores the group's alpha and has the canvases redrawn only when it differs.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value) {
    if (std::exchange(alpha, value) != value) Canvas::MarkChanged();
}

}  // namespace Engine
