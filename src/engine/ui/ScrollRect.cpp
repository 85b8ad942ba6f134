/*
 * Turns drags, wheel notches and leftover speed into positions of the content. The drag and wheel
 * handlers move it at once, while `LateUpdate` measures the speed of a drag or, without one, lets
 * the content glide or spring back. Both rely on `Travel` for the limits, and `Overshoot` tells
 * how far a position breaks them. Listeners hear of a move in `LateUpdate`, whoever made it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// In canvas units, and canvas units a second.
constexpr float WHEEL_NOTCH = 180;
constexpr float RESTING_DISTANCE = 0.25f;
constexpr float RESTING_SPEED = 8;
/// A press on content that moves faster than this only catches it.
constexpr float CATCH_SPEED = 400;

/// The time over which a drag's speed is averaged.
constexpr float SPEED_MEMORY_SECONDS = 0.05f;

/// How far the content follows a finger that pulls it past its end: half as far at first, and never a whole view.
Vec2 Resist(Vec2 overshoot, Vec2 viewSize) {
    // In a view of 400, a pull of 100 past the end moves the content by 100 / 2.25, about 44. The
    // floor of 1 avoids dividing by an empty view.
    return overshoot / (2.0f + glm::abs(overshoot) / glm::max(viewSize, 1.0f));
}

/// One exact step of a critically damped spring toward 0.
void Spring(float& offset, float& speed, float rate, float seconds) {
    const float decay = std::exp(-rate * seconds);
    // Both results need the old offset and speed, so their shared term is taken before either is
    // overwritten.
    const float carry = (speed + rate * offset) * seconds;
    offset = (offset + carry) * decay;
    speed = (speed - rate * carry) * decay;
}

}  // namespace

// `bodyStart` is where the content's low edge would lie at anchored position 0. Longer content may
// move by its excess; shorter content has a range of 0 and its slack shared out by its pivot. For
// example, content of 1000 that hangs from the top of a view of 400 travels from 0, showing its
// top, to 600, showing its foot.
Rect ScrollRect::Travel() const {
    const Rect view = GetRect().LocalRect();
    const Rect body = content->LocalRect();
    const Vec2 bodyStart = Vec2(content->LocalPosition()) - content->AnchoredPosition() + body.min;
    const Vec2 excess = body.size - view.size;
    const Vec2 slack = glm::max(-excess, 0.0f) * content->Pivot();
    const Vec2 range = glm::max(excess, 0.0f);
    return {view.min + slack - bodyStart - range, range};
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
    if (movementType == MovementType::Unrestricted) return Vec2(0);
    const Rect travel = Travel();
    return OnScrollingAxes(position - glm::clamp(position, travel.min, travel.Max()));
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect travel = Travel();
    // Raising the content shows what is lower, so the share falls as the position grows: 150 in a
    // travel of 0 to 600 gives 0.75. Content that fits has no travel, and the floor of 1 keeps the
    // division defined.
    return (travel.Max() - content->AnchoredPosition()) / glm::max(travel.size, 1.0f);
}

void ScrollRect::SetNormalizedPosition(int axis, float share) {
    if (!content) return;
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = travel.Max()[axis] - travel.size[axis] * share;
    velocity[axis] = 0;
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent& event) {
    // Tested before the speed is cleared, since the press stops the glide even if no drag follows.
    if (glm::length(velocity) > CATCH_SPEED) event.eligibleForClick = false;
    velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    // Starts from where the pointer was a frame ago, so the movement of this first frame counts
    // too.
    dragStartPointer = GetRect().ScreenToLocal(event.position - event.delta);
    dragStartPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    // Measured from the start of the drag, not from the last frame, so the resistance does not
    // build up and the content returns with the finger.
    const Vec2 pulled = dragStartPosition + OnScrollingAxes(GetRect().ScreenToLocal(event.position) - dragStartPointer);
    const Vec2 overshoot = Overshoot(pulled);
    const Vec2 give = movementType == MovementType::Elastic ? Resist(overshoot, GetRect().Size()) : Vec2(0);
    SetContentAnchoredPosition(pulled - overshoot + give);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

bool ScrollRect::AcceptsScroll(const PointerEvent& event) const {
    return OnScrollingAxes(event.scrollDelta) != Vec2(0);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!content) return;
    // Most mice have one wheel, so it also serves a list that only runs sideways.
    const Vec2 notches = vertical ? event.scrollDelta : Vec2(event.scrollDelta.x - event.scrollDelta.y, 0);
    // Subtracted, as a notch up must move the content down to show what is above.
    const Vec2 position = content->AnchoredPosition() - OnScrollingAxes(notches) * WHEEL_NOTCH * scrollSensitivity;
    velocity = Vec2(0);
    SetContentAnchoredPosition(position - Overshoot(position));
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    content->SetAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::Delta();
    if (!content || seconds <= 0) return;
    if (!dragging) {
        Coast(seconds);
    } else if (inertia) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // The old speed's weight depends on the frame's length, so the average is alike at any
        // frame rate. A finger that rests before it lifts lets the speed die away.
        velocity = glm::mix(speed, velocity, std::exp(-seconds / SPEED_MEMORY_SECONDS));
    }
    const Vec2 position = content->AnchoredPosition();
    // Compares whole frames, so several moves in one frame raise a single event. `lastPosition`
    // must change only after the speed above has used it.
    if (std::exchange(lastPosition, position) != position) onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(position);
    if (overshoot == Vec2(0) && velocity == Vec2(0)) return;

    for (const int axis : {HORIZONTAL, VERTICAL}) {
        float& speed = velocity[axis];
        if (overshoot[axis] != 0 && movementType == MovementType::Elastic) {
            float offset = overshoot[axis];
            Spring(offset, speed, 2 / elasticity, seconds);
            if (std::abs(offset) < RESTING_DISTANCE && std::abs(speed) < RESTING_SPEED) offset = speed = 0;
            // Only the change in offset is added, which leaves the content at its limit plus the
            // new offset.
            position[axis] += offset - overshoot[axis];
        } else {
            // A power of the frame time, so a glide at 1000 is down to 135 after a second at the
            // default rate, however many frames that took.
            speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < RESTING_SPEED) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    if (movementType == MovementType::Clamped) {
        const Vec2 beyond = Overshoot(position);
        position -= beyond;
        // Stops only the axis that hit its end; the other glides on.
        velocity *= Vec2(glm::equal(beyond, Vec2(0)));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    UiComponent::OnDisable();
    // `OnDrag` then ignores the rest of this drag until a new one begins.
    dragging = false;
    velocity = Vec2(0);
}

}  // namespace Engine
