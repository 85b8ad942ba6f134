/*
 * Polls the input in LateUpdate while it is switched on, and turns it into events and one record
 * per finger id in touchCache. When no touches are reported, the mouse stands in for finger 0 and
 * the arrow keys raise the move events. A record is made in Begin and leaves through End, which
 * raises its ended event once. Switching off ends the fingers that are left, after a last pass if
 * polling was on.
 */
#include "play/touch/TouchManager.h"

#include <algorithm>

#include "engine/render/Gui.h"

using namespace Engine;

namespace {

constexpr int UNMEASURED_PRESSURE = 100;
constexpr int MOUSE_PRESS_PRESSURE = 45;
constexpr int MOUSE_HOLD_PRESSURE = 49;
constexpr int MOUSE_ID = 0;

}  // namespace

void TouchManager::Unsubscribe(const Tracked* listener) {
    for (auto* event : {&TouchBeganEvent, &TouchMoveEvent, &TouchHoldEvent, &TouchEndedEvent}) event->Remove(listener);
}

void TouchManager::SetIsNeedToCheckTouches(bool value) {
    const bool wasPolling = std::exchange(isNeedToCheckTouches, value);
    if (value || isInPass) return;  // A pass that is running ends the fingers itself.
    // The last pass lets a finger that was lifted in this frame end by its own phase, with its
    // tap, before EndAll cuts off the rest.
    wasPolling ? ProcessTouches() : EndAll();
}

void TouchManager::LateUpdate() {
    if (isNeedToCheckTouches) ProcessTouches();
}

void TouchManager::ProcessTouches() {
    isInPass = true;
    if (!Gui::HoldsPointer()) {
        const auto touches = Input::Touches();
        if (touches.empty()) {
            SimulateWithMouse();
            SimulateWithKeyboard();
        } else if (std::exchange(mouseButtonIsDown, false)) {
            End(MOUSE_ID);  // A finger needs its slot.
        }
        for (const Touch& touch : touches) ProcessFinger(touch);
    }
    isInPass = false;
    if (!isNeedToCheckTouches) EndAll();
}

void TouchManager::ProcessFinger(const Touch& touch) {
    if (touch.fingerId >= MAX_TOUCHES) return;
    const auto measured = int(touch.pressure / PRESSURE_COEFF);
    if (touch.phase == TouchPhase::Began) return Begin(touch.fingerId, touch.position, measured);

    TouchInfo* record = touchCache[touch.fingerId].get();
    // The finger began while polling was off or on a panel, or was ended early; it is ignored
    // until its next Began.
    if (!record) return;
    // Set before any event of this report, so that listeners read the present pressure.
    record->pressure = Input::TouchPressureSupported() ? measured : UNMEASURED_PRESSURE;
    if (touch.phase == TouchPhase::Moved) {
        record->UpdatePosition(touch.position);
        if (!record->IsStationary()) return Move(*record);
    }
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    record->SetPhase(lifted ? TouchPhase::Ended : TouchPhase::Stationary);
    record->UpdatePosition(touch.position);
    if (!lifted) return TouchHoldEvent.Raise(*record);
    // Only a finger that ends here can tap; one that is cut short by EndAll raises no tap.
    if (record->IsTap()) TouchTapEvent.Raise();
    End(touch.fingerId);
}

void TouchManager::SimulateWithMouse() {
    if (Input::MouseDown()) {
        Begin(MOUSE_ID, Input::MousePosition(), MOUSE_PRESS_PRESSURE);
        // Begin may refuse the press, so the flag follows the record: while it is set, slot 0 can
        // be dereferenced below.
        mouseButtonIsDown = touchCache[MOUSE_ID] != nullptr;
    }
    if (!mouseButtonIsDown) return;

    TouchInfo& record = *touchCache[MOUSE_ID];
    // Updated before the button is checked, so that the tap is judged by the place of release.
    record.UpdatePosition(Input::MousePosition());
    if (!Input::MouseHeld()) {
        mouseButtonIsDown = false;
        record.SetPhase(TouchPhase::Ended);
        if (record.IsTap()) TouchTapEvent.Raise();
        return End(MOUSE_ID);
    }
    record.pressure = MOUSE_HOLD_PRESSURE;
    if (!record.IsStationary()) return Move(record);
    record.SetPhase(TouchPhase::Stationary);
    TouchHoldEvent.Raise(record);
}

void TouchManager::SimulateWithKeyboard() {
    const std::pair<Key, Event<>&> arrows[] = {
        {Key::Up, MoveUpEvent}, {Key::Down, MoveDownEvent}, {Key::Left, MoveLeftEvent}, {Key::Right, MoveRightEvent}};
    for (const auto& [key, event] : arrows) {
        // One arrow at most is raised in a pass, the first in the order above.
        if (Input::KeyDown(key)) return event.Raise();
    }
}

void TouchManager::Begin(int id, Vec2 position, int pressure) {
    // The last pass would end it at once. If it is on the surface, polling starts again and finds it in this frame.
    if (!isNeedToCheckTouches) return;
    // A record still in the slot gets its ended event before the id is reused, even if the new
    // press is then refused.
    End(id);
    if (Gui::Covers(position)) return;  // A developer panel's, not the toy's.
    TouchInfo& record = *(touchCache[id] = std::make_unique<TouchInfo>());
    record.id = id;
    record.position = record.startPosition = position;
    record.pressure = pressure;
    TouchBeganEvent.Raise(record);
}

void TouchManager::Move(TouchInfo& touch) {
    // Comes before the move event because its listeners read the phase: a material's loop is only
    // audible in phase Moved.
    touch.SetPhase(TouchPhase::Moved);
    TouchMoveEvent.Raise(touch);
    switch (touch.GetTouchMoveDirection()) {
        using enum TouchInfo::TouchMoveDirection;
        case UP: return MoveUpEvent.Raise();
        case RIGHT: return MoveRightEvent.Raise();
        case DOWN: return MoveDownEvent.Raise();
        case LEFT: return MoveLeftEvent.Raise();
        case OTHER: return;
    }
}

void TouchManager::End(int id) {
    // Taking the record out first means that a listener that leads back here finds the slot empty
    // and cannot end the finger twice. The record itself lives until the listeners have returned.
    if (const auto record = std::move(touchCache[id])) {
        record->SetPhase(TouchPhase::Ended);
        TouchEndedEvent.Raise(*record);
    }
}

void TouchManager::EndAll() {
    mouseButtonIsDown = false;
    for (int id = 0; id < MAX_TOUCHES; ++id) End(id);
}

float PointerEventDataExtension::Pressure(int pointerId) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, pointerId, &Touch::fingerId);
    // A pointer that is not among the touches, such as a mouse, counts as pressure 1.
    // ProcessFinger cuts the same quotient to a whole number; here it keeps its fraction.
    return touch == touches.end() ? 1 : touch->pressure / TouchManager::PRESSURE_COEFF;
}
