#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Moves `content`, a child, within its own rectangle. Content that is shorter than the view rests at its own pivot.
class ScrollRect : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// The share of a glide's speed that is left after a second.
    float decelerationRate = 0.135f;
    /// About how many seconds the content takes to spring back.
    float elasticity = 0.1f;
    float scrollSensitivity = 1;
    /// Canvas units a second.
    Vec2 velocity{0};

    /// With `NormalizedPosition`, after each frame in which the content moved.
    Event<Vec2> onValueChanged;

    MovementType GetMovementType() const { return movementType; }
    virtual void SetMovementType(MovementType value) { movementType = value; }

    /// (0, 0) when the content's bottom left shows, (1, 1) when its top right does.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(int axis, float share);
    virtual void StopMovement() { velocity = Vec2(0); }
    bool Scrolls(int axis) const { return axis == HORIZONTAL ? horizontal : vertical; }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override { return Scrolls(event.MainAxis()); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsScroll(const PointerEvent& event) const override;
    void OnScroll(const PointerEvent& event) override;

protected:
    /// Every move that the scroll rect makes goes through here.
    virtual void SetContentAnchoredPosition(Vec2 position);
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions that the content may rest at.
    Rect Travel() const;
    /// How far a position lies beyond the travel.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 OnScrollingAxes(Vec2 vector) const { return vector * Vec2(horizontal, vertical); }
    void Coast(float seconds);

    MovementType movementType = MovementType::Elastic;
    bool dragging = false;
    Vec2 dragStartPointer{0};
    Vec2 dragStartPosition{0};
    Vec2 lastPosition{0};
};

}  // namespace Engine
