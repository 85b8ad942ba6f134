#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// One finger, or the mouse, from its press to its release. Positions are screen pixels.
struct PointerEvent {
    static constexpr int MOUSE = -1;

    int pointerId = MOUSE;  ///< A finger's id.
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};       ///< Wheel notches; positive is right and up.
    Ref<SceneObject> hovered;  ///< What takes touches under it now.
    bool dragging = false;
    bool eligibleForClick = true;

    /// The axis that it has moved along most since the press.
    int MainAxis() const {
        const Vec2 moved = glm::abs(position - pressPosition);
        return moved.x > moved.y ? 0 : 1;
    }
};

/// A press goes to the touched object, or else its nearest ancestor, that has any of the next three handlers.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Follows every press: when the pointer lifts, wherever that is, or when something else starts to be dragged by it.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag goes to the nearest handler, from the touched object up, that accepts it; or else to the nearest of all.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Every handler above the touched object hears of the press, and may rule out the click.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The mouse wheel, which finds its handler as a drag does.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual bool AcceptsScroll(const PointerEvent&) const { return true; }
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Selected by a press on it, and deselected by a press anywhere else.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnDeselect() {}
};

}  // namespace Engine
