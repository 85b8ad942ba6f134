/*
 * Turns the number of fingers, and a lone finger's horizontal place, into the alphas that two
 * faces fade to.
 */
#include "play/whisper/WhisperFaces.h"

#include "engine/ui/Image.h"
#include "play/touch/TouchInfo.h"

using namespace Engine;

namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float FOLLOW_SECONDS = 0.1f;

}  // namespace

void WhisperFaces::Reset() {
    touchCount = 0;
    leftFade.Kill();
    rightFade.Kill();
    leftFace->SetAlpha(0);
    rightFace->SetAlpha(0);
}

void WhisperFaces::FingerDown() {
    // The first finger only counts; its face waits for `FingerMoved`.
    if (++touchCount > 1) FadeTo(1, 1, FADE_SECONDS);
}

void WhisperFaces::FingerUp() {
    touchCount = std::max(touchCount - 1, 0);  // It may have come down before the faces were there.
    if (touchCount == 0) FadeTo(0, 0, FADE_SECONDS);
}

void WhisperFaces::FingerMoved(const TouchInfo& touch) {
    if (touchCount > 1) return;
    // With x = 0.75 this is 0.5: the right face fades to 0.5 and the left, clamped from -0.5, to
    // 0.
    const float side = 2 * touch.ScreenPercentagePosition().x - 1;
    FadeTo(glm::clamp(-side, 0.0f, 1.0f), glm::clamp(side, 0.0f, 1.0f), FOLLOW_SECONDS);
}

void WhisperFaces::FadeTo(float left, float right, float seconds) {
    std::exchange(leftFade, Tween::Fade(*leftFace, left, seconds)).Kill();
    std::exchange(rightFade, Tween::Fade(*rightFace, right, seconds)).Kill();
}
