#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "play/touch/TouchInfo.h"

/// Turns fingers, or the mouse, into one record each and four events. It runs after every `Update`, so a toy shows a
/// touch in the next frame, and only while the play surface says that it is being touched.
class TouchManager final : public Engine::Component {
public:
    static constexpr int MAX_TOUCHES = 21;
    static constexpr float PRESSURE_COEFF = 0.0667f;

    /// Every finger that began also ends, and its record lives until then.
    static inline Engine::Event<TouchInfo&> TouchBeganEvent, TouchMoveEvent, TouchHoldEvent, TouchEndedEvent;
    static inline Engine::Event<> TouchTapEvent, MoveRightEvent, MoveLeftEvent, MoveUpEvent, MoveDownEvent;

    /// From all four touch events.
    static void Unsubscribe(const Engine::Tracked* listener);

    static constexpr bool IsMultitouch() { return true; }

    static bool IsNeedToCheckTouches() { return isNeedToCheckTouches; }
    /// Switching off runs one last pass, and then ends the fingers that are still down.
    static void SetIsNeedToCheckTouches(bool value);

    static void ProcessTouches();

private:
    void Awake() override { SetIsNeedToCheckTouches(false); }
    void LateUpdate() override;
    void OnDestroy() override { SetIsNeedToCheckTouches(false); }

    static void ProcessFinger(const Engine::Touch& touch);
    static void SimulateWithMouse();
    static void SimulateWithKeyboard();
    static void Begin(int id, Engine::Vec2 position, int pressure);
    static void Move(TouchInfo& touch);
    static void End(int id);
    static void EndAll();

    static inline std::array<std::unique_ptr<TouchInfo>, MAX_TOUCHES> touchCache;
    static inline bool mouseButtonIsDown = false;
    static inline bool isNeedToCheckTouches = false;
    static inline bool isInPass = false;
};

namespace PointerEventDataExtension {
/// The pressure of the finger behind a pointer event, on the scale of `TouchInfo`; 1 when it is not a finger.
float Pressure(int pointerId);
}  // namespace PointerEventDataExtension
