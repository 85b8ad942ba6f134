/*
 * Switches touch polling on when a pointer presses the surface, and off once the last one is
 * released or the component is disabled, which also ends the fingers that TouchManager still
 * holds.
 */
#include "play/touch/TouchInGameDetector.h"

#include "play/touch/TouchManager.h"

namespace Velmora::Scripts::Touches {

void TouchInGameDetector::OnPointerDown(const Engine::PointerEvent& event) {
    pressingPointers.push_back(event.pointerId);
    TouchManager::SetIsNeedToCheckTouches(true);
    InGameSurfaceTouchedEvent.Raise();
}

void TouchInGameDetector::OnPointerUp(const Engine::PointerEvent& event) {
    std::erase(pressingPointers, event.pointerId);
    if (pressingPointers.empty()) TouchManager::SetIsNeedToCheckTouches(false);
}

void TouchInGameDetector::OnDisable() {
    pressingPointers.clear();  // Their releases will not be heard.
    TouchManager::SetIsNeedToCheckTouches(false);
}

}  // namespace Velmora::Scripts::Touches
