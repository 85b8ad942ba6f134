#pragma once

#include "screens/onboarding/paging/SwipeGestureDetector.h"

namespace OnBoarding {

/// Gathers the drags of the page area and of its relays. Each ends either as a plain drag or as a fast swipe.
class CanvasDragEventTranslator final : public Engine::Component, public Engine::IDragHandler {
public:
    Engine::Event<const Engine::PointerEvent&> OnTouchBeginDrag;
    Engine::Event<const Engine::PointerEvent&> OnTouchDrag;
    Engine::Event<const Engine::PointerEvent&> OnTouchEndDrag;
    Engine::Event<SwipeDirections> OnFastSwipe;

    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override { OnTouchDrag.Raise(pointer); }
    void OnEndDrag(const Engine::PointerEvent& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<SwipeGestureDetector> swipeGestureDetector;
};

}  // namespace OnBoarding
