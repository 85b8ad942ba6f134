#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"

/// One finger, from its first contact to its end event. Positions are screen pixels from the bottom left.
class TouchInfo : public Engine::Tracked {
public:
    enum class TouchMoveDirection { UP, RIGHT, DOWN, LEFT, OTHER };

    /// A shorter step, in pixels, has no direction.
    static inline float StationaryDelta = 0;

    /// With the previous phase and the new one.
    Engine::Event<TouchInfo&, Engine::TouchPhase, Engine::TouchPhase> OnTouchPhaseChanged;
    /// Scratching and speed are only followed while these have listeners.
    Engine::Event<TouchInfo&, bool> OnScratchStateChanged;
    Engine::Event<TouchInfo&, bool> OnSpeedIncreased;

    int id = 0;
    Engine::Vec2 position{0};
    Engine::Vec2 startPosition{0};
    int pressure = 0;

    TouchInfo();

    static float GetDPI();

    Engine::TouchPhase Phase() const { return phase; }
    void SetPhase(Engine::TouchPhase value);
    void UpdatePosition(Engine::Vec2 newPosition);

    /// Inches per second.
    float Speed() const;
    bool IsStationary() const;
    bool IsTap() const;
    bool IsFastSwipe() const;
    bool IsScratched() const { return isScratched; }
    bool IsFastSpeed() const { return isFastSpeed; }
    TouchMoveDirection GetTouchMoveDirection() const;
    /// From 0 to 1 across and up the screen.
    Engine::Vec2 ScreenPercentagePosition() const;

private:
    void SetScratched(bool value);
    void SetFastSpeed(bool value);

    Engine::TouchPhase phase = Engine::TouchPhase::Began;
    Engine::Vec2 previousPosition{0};
    Engine::Vec2 delta{0};  ///< Points back along the last step.
    std::vector<Engine::Vec2> positions;
    std::vector<double> times;
    std::vector<Engine::Vec2> positionsForScratch;
    bool isScratched = false;
    bool isFastSpeed = false;
    double stationaryTime = 0;
    float moveTime = 0;
};
