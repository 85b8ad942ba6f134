/*
 * Lays out a grid of bubbles once, in Awake, and from then on only routes touches and refreshes.
 * Each touch event becomes a world point, then a collider on this object's layer, then that
 * collider's handler, which raises the event its bubble listens to.
 */
#include "play/bubbles/BubbleWrapController.h"

#include "engine/di/Container.h"
#include "engine/physics/CircleCollider2D.h"
#include "play/touch/TouchManager.h"

using namespace Engine;

namespace Trigger2DEffects::BubbleWrap {

void BubbleWrapController::Inject(Container& container) {
    tapticEngine = container.Get<Bubble::TapticEngine>();
}

void BubbleWrapController::Awake() {
    // The first bubble is made before the layout because its width sets the pitch.
    Bubble& first = AddBubble();
    const float width = first.BubbleRadius();
    pitch = width + Vec2(horizontalDistanceBetweenBubbles, verticalDistanceBetweenBubbles);
    const Vec2 origin = cameraForBubbles->ScreenToWorldPoint({0, 0});
    const Vec2 far = cameraForBubbles->ScreenToWorldPoint(cameraForBubbles->PixelSize());
    // Half a width is added so that a bubble cut by the far edge still counts. A span of 1000,
    // width 100 and gap 10 give floor(1050 / 110) = 9.
    const glm::ivec2 last = glm::floor((glm::abs(far - origin) + width / 2) / pitch);

    for (int row = 0; row <= last.y; ++row) {
        // Odd rows start half a step to the left, so they need one more column.
        for (int column = 0; column <= last.x + row % 2; ++column) {
            Bubble& bubble = row == 0 && column == 0 ? first : AddBubble();
            bubble.GetTransform().SetPosition({origin + Vec2(GetXPosition(column, row), GetYPosition(row)), 0});
        }
    }
}

Bubble& BubbleWrapController::AddBubble() {
    Bubble& bubble = Instantiate(bubblePrefab, Object());
    bubble.Init(*tapticEngine);
    bubbles.emplace_back(bubble);
    return bubble;
}

void BubbleWrapController::OnEnable() {
    TriggerClearable::OnEnable();
    TouchManager::TouchBeganEvent.Add(this, &BubbleWrapController::RouteTouch);
    // Moves and holds are routed too, since a bubble shrinks back without fresh touches.
    TouchManager::TouchMoveEvent.Add(this, &BubbleWrapController::RouteTouch);
    TouchManager::TouchHoldEvent.Add(this, &BubbleWrapController::RouteTouch);
}

void BubbleWrapController::OnDisable() {
    TriggerClearable::OnDisable();
    TouchManager::Unsubscribe(this);
}

void BubbleWrapController::RouteTouch(TouchInfo& touch) {
    const Vec2 point = cameraForBubbles->ScreenToWorldPoint(touch.position);
    const CircleCollider2D* hit = CircleCollider2D::OverlapPoint(point, MaskOf(Object().layer));
    if (const auto* handler = hit ? hit->Object().Get<BubbleCollisionHandler>() : nullptr)
        handler->ReactForTouch(touch);
}

void BubbleWrapController::Refresh() {
    for (const auto& bubble : bubbles) bubble->Refresh();
}

}  // namespace Trigger2DEffects::BubbleWrap
