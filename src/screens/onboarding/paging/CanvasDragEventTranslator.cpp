/*
 * Merges drags made on the page area itself with those relayed from child canvases, and passes
 * both on through one set of events. Relayed drags enter by the same methods as direct ones, so
 * the swipe detector sees every start and end.
 */
#include "screens/onboarding/paging/CanvasDragEventTranslator.h"

#include "engine/scene/SceneObject.h"
#include "screens/onboarding/paging/EventSenderThroghCanvases.h"

namespace OnBoarding {

void CanvasDragEventTranslator::OnEnable() {
    // Fetched first, as the subscriptions below lead to methods that use it.
    swipeGestureDetector = Object().Get<SwipeGestureDetector>();
    swipeGestureDetector->OnFastSwipe.Add(this, [this](SwipeDirections direction) { OnFastSwipe.Raise(direction); });
    EventSenderThroghCanvases::OnSubCanvasBeginDrag.Add(this, &CanvasDragEventTranslator::OnBeginDrag);
    EventSenderThroghCanvases::OnSubCanvasDrag.Add(this, &CanvasDragEventTranslator::OnDrag);
    EventSenderThroghCanvases::OnSubCanvasEndDrag.Add(this, &CanvasDragEventTranslator::OnEndDrag);
}

void CanvasDragEventTranslator::OnDisable() {
    swipeGestureDetector->OnFastSwipe.Remove(this);
    EventSenderThroghCanvases::OnSubCanvasBeginDrag.Remove(this);
    EventSenderThroghCanvases::OnSubCanvasDrag.Remove(this);
    EventSenderThroghCanvases::OnSubCanvasEndDrag.Remove(this);
}

void CanvasDragEventTranslator::OnBeginDrag(const Engine::PointerEvent& pointer) {
    swipeGestureDetector->SwipeStart(pointer);
    OnTouchBeginDrag.Raise(pointer);
}

void CanvasDragEventTranslator::OnEndDrag(const Engine::PointerEvent& pointer) {
    // A fast end goes to the detector, whose event comes back through the relay set up in
    // OnEnable; OnTouchEndDrag then stays silent.
    swipeGestureDetector->IsSwipeFast(pointer) ? swipeGestureDetector->SwipeEnd(pointer)
                                               : OnTouchEndDrag.Raise(pointer);
}

}  // namespace OnBoarding
