/*
 * Remembers where and when a drag began, and at its end judges whether it was a flick and in which
 * direction. SwipeStart must come first, since both later calls measure from it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace OnBoarding {

enum class SwipeDirections { None, Left, Right };

/// Tells a flick from a drag.
class SwipeGestureDetector final : public Engine::Component {
public:
    float timeToDetectFastSwipe = 0.3f;
    float minHorizontalDistanceToFastSwipe = 150;  ///< Screen pixels.

    Engine::Event<SwipeDirections> OnFastSwipe;

    void SwipeStart(const Engine::PointerEvent& pointer) {
        startTime = Engine::Time::Now();
        startSwipePosition = pointer.position;
    }

    bool IsSwipeFast(const Engine::PointerEvent& pointer) const {
        // Both limits must be met: 200 pixels sideways in 0.2 s is a flick, in 0.4 s a drag.
        // Vertical travel doesn't count.
        return float(Engine::Time::Now() - startTime) < timeToDetectFastSwipe &&
               glm::abs(pointer.position.x - startSwipePosition.x) > minHorizontalDistanceToFastSwipe;
    }

    void SwipeEnd(const Engine::PointerEvent& pointer) const {
        // Left is the finger's direction, which brings in the next page.
        OnFastSwipe.Raise(pointer.position.x < startSwipePosition.x ? SwipeDirections::Left : SwipeDirections::Right);
    }

private:
    double startTime = 0;
    Engine::Vec2 startSwipePosition{0};
};

}  // namespace OnBoarding
