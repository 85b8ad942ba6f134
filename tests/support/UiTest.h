/*
 * Builds a canvas scene and plays finger gestures on it, where each step injects one input event
 * and then runs a frame so that the scene can react. Tap and Drag are made of Press and Lift, and
 * Build comes first so that there is something to touch.
 */
#pragma once

#include "engine/input/SyntheticInput.h"
#include "support/EngineTest.h"
#include "theme/Kit.h"

/// A scene with one canvas, and a finger. Places are screen pixels.
class UiTest : public EngineTest {
protected:
    using Vec2 = Engine::Vec2;
    using Canvas = Theme::Node<Engine::Canvas>;
    using EngineTest::EngineTest;

    static constexpr Vec2 MIDDLE{270, 480};
    // A height of 960 pixels, twice that of MIDDLE, spans 2048 units, so 15 pixels are 32 units.
    static constexpr float UNITS_PER_PIXEL = 2048.0f / 960;

    void Build(std::function<void(Canvas)> fill) {
        LoadScene([fill](Engine::SceneObject& root, Engine::Container&) { fill(Theme::GuiCanvas(root)); });
        Frames(2);
    }

    void Press(Vec2 place, int finger = 0) {
        Engine::SyntheticInput::FingerDown(finger, place);
        Frames();
    }

    void Lift(Vec2 place, int finger = 0) {
        Engine::SyntheticInput::FingerUp(finger, place);
        Frames();
    }

    void Tap(Vec2 place) {
        Press(place);
        Lift(place);
    }

    /// The finger rests for `restingFrames` before it lifts.
    void Drag(Vec2 from, Vec2 to, int frames, int restingFrames = 0) {
        Press(from);
        // With 0 frames the finger never moves, and only the lift happens at `to`.
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::SyntheticInput::FingerMove(0, glm::mix(from, to, float(frame) / float(frames)));
            Frames();
        }
        Frames(restingFrames);
        Lift(to);
    }
};
