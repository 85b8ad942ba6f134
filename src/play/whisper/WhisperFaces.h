#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}
class TouchInfo;

/// A face on each side of the screen: one finger shows the face on its side, and more fingers show both.
class WhisperFaces {
public:
    Engine::Ref<Engine::Image> leftFace;
    Engine::Ref<Engine::Image> rightFace;

    /// Hides both at once, and forgets the fingers.
    void Reset();
    void FingerDown();
    void FingerUp();
    void FingerMoved(const TouchInfo& touch);

private:
    void FadeTo(float left, float right, float seconds);

    int touchCount = 0;
    Engine::Tween leftFade, rightFade;
};
