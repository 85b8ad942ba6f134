/*
 * Once a frame, Dispatch feeds the touches and then the mouse to Process, which opens a Pointer at
 * a press, moves it, and releases and erases it at the end; the wheel and the back key follow.
 * Raycast finds the object under a pixel, and NearestWith climbs from there to an ancestor that
 * has a fitting handler. The pointers and the selection belong to the current run and hold objects
 * by Ref, so each use asks for the object anew.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/geometry/Affine.h"
#include "engine/ui/geometry/Shapes.h"

namespace Engine::EventSystem {
namespace {

/// In canvas units: how far a finger may wander and still be tapping.
constexpr float DRAG_THRESHOLD = 24;

// What the press hit, the ancestor that gets its down, up and click, and the one being dragged.
// The pressed object is emptied early when a drag goes to another object.
struct Pointer {
    PointerEvent event;
    Ref<SceneObject> touched;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
};

/// A run's fingers and mouse, and the object that they chose.
struct Pointers {
    std::vector<Pointer> pointers;
    Ref<SceneObject> selected;
};

Pointers& Current() {
    return RunState<Pointers>::Current();
}

// Children are tried before the object itself, and the last child first, which reverses the
// drawing order: what lies on top is hit first.
SceneObject* HitBelow(SceneObject& object, Vec2 point) {
    const Affine toWorld = Affine::Of(object.GetTransform().LocalToWorld());
    // Each of these early returns leaves out the object with everything below it. A flattened
    // transform has no inverse to bring the point into local space.
    if (!object.ActiveSelf() || toWorld.IsFlattened()) return nullptr;
    if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->Enabled()) return nullptr;
    if (const auto* group = FindRunning<CanvasGroup>(object); group && !group->blocksRaycasts) return nullptr;

    const Vec2 local = toWorld.Undo(point);
    const auto* mask = FindRunning<Mask>(object);
    // The mask bounds only the children. The object's own graphics are still tested below, against
    // their whole rectangle.
    if (!mask || Shapes::RoundedRect{mask->GetRect().LocalRect(), mask->cornerRadius}.Contains(local)) {
        for (const auto& child : object.Children() | std::views::reverse) {
            if (SceneObject* hit = HitBelow(*child, point)) return hit;
        }
    }
    bool isHit = false;
    ForEachRunning<Graphic>(object, [&](const Graphic& graphic) {
        isHit |= graphic.raycastTarget && graphic.GetRect().LocalRect().Contains(local);
    });
    return isHit ? &object : nullptr;
}

/// The object itself, or its nearest ancestor, that has one of these handlers.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !(FindRunning<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

// One of the three handlers is enough, so an object that handles only clicks still takes the press
// from its ancestors.
SceneObject* PressTarget(SceneObject* touched) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(touched);
}

// Climbs past handlers that refuse the event, so an outer one can take what an inner one declines.
// When all refuse, the nearest gets it after all; null means that there is no such handler.
template <class Handler>
SceneObject* NearestAccepting(SceneObject* touched, bool (Handler::*accepts)(const PointerEvent&) const,
                              const PointerEvent& event) {
    SceneObject* const nearest = NearestWith<Handler>(touched);
    for (SceneObject* object = nearest; object; object = NearestWith<Handler>(object->Parent())) {
        if ((FindRunning<Handler>(*object)->*accepts)(event)) return object;
    }
    return nearest;
}

// Reaches only running handlers, and does nothing for a null object.
template <class Handler, class... Params, class... Args>
void Send(SceneObject* object, void (Handler::*call)(Params...), Args&... args) {
    if (object) ForEachRunning<Handler>(*object, [&](Handler& handler) { (handler.*call)(args...); });
}

/// What began must end, even for a handler that has been switched off since.
template <class Handler>
void SendEnding(SceneObject* object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // By index, with the size read anew at each step, because a handler may change the list of
    // components while it is walked.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<Handler*>(object->Components()[i].get())) (handler->*call)(event);
    }
}

void Press(int id, Vec2 position) {
    SceneObject* const touched = Raycast(position);
    Pointer& pointer = Current().pointers.emplace_back(
        PointerEvent{.pointerId = id, .position = position, .pressPosition = position, .hovered = touched}, touched,
        PressTarget(touched));

    // A press where no ancestor can be selected passes null here, which deselects whatever was
    // selected.
    SetSelected(NearestWith<ISelectHandler>(touched), pointer.event);
    // Every ancestor is told, since which of them will take the drag is decided only once the
    // finger has moved.
    for (SceneObject* object = touched; object; object = object->Parent()) {
        Send(object, &IDragHandler::OnInitializePotentialDrag, pointer.event);
    }
    Send(pointer.pressed.Get(), &IPointerDownHandler::OnPointerDown, pointer.event);
}

void BeginDragIfFarEnough(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // Positions are in screen pixels and the threshold in canvas units: where a pixel is 2 units
    // wide, a drag begins after 12 pixels.
    if (glm::distance(event.position, event.pressPosition) * Canvas::PixelSize() < DRAG_THRESHOLD) return;
    SceneObject* const target = NearestAccepting(pointer.touched.Get(), &IDragHandler::AcceptsDrag, event);
    if (!target) return;

    // From here on the press can no longer become a click, even if another finger already holds
    // the target and no drag begins.
    event.eligibleForClick = false;
    // The pressed object gets its up now and is forgotten, so that Release does not send a second
    // one. If it is the drag target itself, it stays pressed until the finger lifts.
    if (pointer.pressed.Get() != target) {
        SendEnding(std::exchange(pointer.pressed, {}).Get(), &IPointerUpHandler::OnPointerUp, event);
    }
    // One finger drags an object at a time.
    if (std::ranges::any_of(Current().pointers, [&](const Pointer& other) { return other.dragged.Get() == target; }))
        return;
    event.dragging = true;
    pointer.dragged = target;
    Send(target, &IDragHandler::OnBeginDrag, event);
}

void Move(Pointer& pointer, Vec2 position) {
    PointerEvent& event = pointer.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    // A drag that begins here goes on to the lines below, so OnBeginDrag is followed by an OnDrag
    // for the same movement.
    if (!event.dragging) BeginDragIfFarEnough(pointer);
    if (!event.dragging) return;
    event.hovered = Raycast(position);
    Send(pointer.dragged.Get(), &IDragHandler::OnDrag, event);
}

// Sends up, then click, then the end of the drag. For a click, the finger must still be over the
// object that it pressed; if both are null the test passes too, but Send ignores null.
void Release(Pointer& pointer, bool cancelled) {
    PointerEvent& event = pointer.event;
    event.hovered = Raycast(event.position);
    const bool isClick =
        !cancelled && event.eligibleForClick && PressTarget(event.hovered.Get()) == pointer.pressed.Get();
    SendEnding(pointer.pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
    if (isClick) Send(pointer.pressed.Get(), &IPointerClickHandler::OnPointerClick, event);
    SendEnding(pointer.dragged.Get(), &IDragHandler::OnEndDrag, event);
}

void Process(int id, Vec2 position, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        // A press on a developer panel is the panel's alone, to its end.
        if (!Gui::HoldsPointer() && !Gui::Covers(position)) Press(id, position);
        return;
    }
    const auto pointer =
        std::ranges::find(Current().pointers, id, [](const Pointer& each) { return each.event.pointerId; });
    // A press that was left to a developer panel made no pointer, so the rest of that gesture is
    // dropped here.
    if (pointer == Current().pointers.end()) return;
    // The last event may bring a new position, so it is moved there before it is released.
    Move(*pointer, position);
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
    Release(*pointer, phase == TouchPhase::Canceled);
    Current().pointers.erase(pointer);
}

// The wheel needs no press: it builds an event of its own and sends it to whatever is under the
// mouse.
void ProcessWheel() {
    PointerEvent event{.position = Input::MousePosition(), .scrollDelta = Input::MouseWheel()};
    if (event.scrollDelta == Vec2(0)) return;
    event.hovered = Raycast(event.position);
    Send(NearestAccepting(event.hovered.Get(), &IScrollHandler::AcceptsScroll, event), &IScrollHandler::OnScroll,
         event);
}

}  // namespace

SceneObject* Raycast(Vec2 pixel) {
    for (const Canvas* canvas : Canvas::OnScreen()) {
        if (SceneObject* hit = HitBelow(canvas->Object(), Canvas::ScreenToWorld(pixel))) return hit;
    }
    return nullptr;
}

SceneObject* PressTargetAt(Vec2 pixel) {
    return PressTarget(Raycast(pixel));
}

SceneObject* Selected() {
    return Current().selected.Get();
}

// The selection is swapped before either handler runs, so a handler that asks for it, or clears
// it, already finds the new one.
void SetSelected(SceneObject* object, const PointerEvent& cause) {
    if (Current().selected.Get() == object) return;
    Send(std::exchange(Current().selected, object).Get(), &ISelectHandler::OnDeselect);
    Send(object, &ISelectHandler::OnSelect, cause);
}

void Dispatch() {
    for (const Touch& touch : Input::Touches()) Process(touch.fingerId, touch.position, touch.phase);
    // The mouse acts as one more finger with an id of its own. With no button held or just
    // released it sends nothing, so mere hovering makes no events.
    if (Input::MouseHeld() || Input::MouseUp()) {
        const TouchPhase phase = Input::MouseDown() ? TouchPhase::Began
                                 : Input::MouseUp() ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        Process(PointerEvent::MOUSE, Input::MousePosition(), phase);
    }
    ProcessWheel();
    BackKey::Dispatch();
}

std::unique_ptr<RunPart> MakeRunState() {
    return RunState<Pointers>::Make();
}

}  // namespace Engine::EventSystem
