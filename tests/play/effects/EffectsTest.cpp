/*
 * Drives the bubble wrap, whisper and wet glass toys with synthetic touches and checks what
 * becomes of bubbles, faces and mist. The bubble and glass tests also raise the shared reset
 * event, which has to bring the toy back to its first state. Bubbles and faces are judged by their
 * state and alpha, while the glass is judged by pixels read back from its mask.
 */
#include "engine/input/Screen.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Image.h"
#include "play/bubbles/BubbleWrapController.h"
#include "play/glass/ProgressErase.h"
#include "play/whisper/WhisperEffect.h"
#include "support/SoundRecording.h"
#include "support/ToyTest.h"

using namespace Engine;
using namespace Engine::SyntheticInput;
using namespace Trigger2DEffects::BubbleWrap;

namespace {

constexpr Vec2 MIDDLE{270, 480};

using EffectsTest = ToyTest;

TEST_F(EffectsTest, ABubblePopsUnderALingeringFingerAndIsWholeAgainAfterClearing) {
    Show("glass");  // The toy that it replaces must not take the clear button with it.
    Show("bubble_wrap");
    const auto count = [](BubbleState state) {
        return std::ranges::count(Running<Bubble>(), state, &Bubble::GetBubbleState);
    };
    // Counted before any touch, so it is the full number that later counts must return to.
    const auto all = count(BubbleState::Inflated);

    // One pixel inside each corner of a 540 by 960 screen, so the wrap must have a bubble right up
    // to the edges. Lifting after five frames is too early to pop it, and it fills again.
    for (const Vec2 corner : {Vec2(1, 1), Vec2(539, 1), Vec2(1, 959), Vec2(539, 959)}) {
        FingerDown(1, corner);
        Frames(5);
        EXPECT_EQ(count(BubbleState::Transition), 1);
        FingerUp(1, corner);
        Wait(1);
        EXPECT_EQ(count(BubbleState::Inflated), all);
    }

    FingerDown(1, MIDDLE);
    Frames(17);
    EXPECT_EQ(count(BubbleState::Deflated), 0);
    SoundRecording sound;
    // Goes frame by frame and clears the recording before each one. When the bubble pops, only
    // that frame and the two after the loop are recorded, so the peak belongs to the pop.
    for (int frame = 0; frame < 45 && count(BubbleState::Deflated) == 0; ++frame) {
        sound.Clear();
        Frames();
    }
    Frames(2);
    EXPECT_EQ(count(BubbleState::Deflated), 1);
    EXPECT_GT(sound.Peak(), 0.1f);

    FingerUp(1, MIDDLE);
    Frames();
    TriggerClearable::ResetEffect.Raise();
    // No frame runs between the event and this count, so the reset has to work at once.
    EXPECT_EQ(count(BubbleState::Inflated), all);
}

TEST_F(EffectsTest, FacesFollowOneFingerAndBothShowForTwo) {
    Show("wood");
    FingerDown(9, MIDDLE);  // Down before the faces are there, which must not leave them stuck.
    Frames();
    Show("whisper");
    FingerUp(9, MIDDLE);
    const WhisperFaces& faces = Running<WhisperEffect>().at(0)->faces;
    // Waits for the fade and rounds each alpha to tenths, so (8, 0) means left 0.8 and right 0.
    const auto settled = [&] {
        Wait(0.4f);
        return glm::round(Vec2(faces.leftFace->Alpha(), faces.rightFace->Alpha()) * 10.0f);
    };
    Frames();

    FingerDown(1, {10, 480});
    EXPECT_EQ(settled(), Vec2(0, 0));
    // A face's alpha is the finger's distance from the middle as a share of half the width. At 54
    // that is 216 / 270 = 0.8 on the left, and at 405 it is 135 / 270 = 0.5 on the right.
    Slide(1, {10, 480}, {54, 480}, 5);
    EXPECT_EQ(settled(), Vec2(8, 0));
    Slide(1, {54, 480}, {405, 480}, 5);
    EXPECT_EQ(settled(), Vec2(0, 5));
    FingerDown(2, MIDDLE);
    EXPECT_EQ(settled(), Vec2(10, 10));
    FingerUp(2, MIDDLE);
    // Lifting one of two fingers keeps both faces; they go when the last finger lifts.
    EXPECT_EQ(settled(), Vec2(10, 10));
    FingerUp(1, {405, 480});
    EXPECT_EQ(settled(), Vec2(0, 0));
}

class GlassTest : public ToyTest {
protected:
    // Needs an offscreen display, because IsWipedAt reads rendered pixels.
    GlassTest() : ToyTest(Runtime::Display::Offscreen) { Show("glass"); }

    static bool IsWipedAt(Vec2 pixel) {
        const WetGlassFX& glass = *Running<WetGlassFX>().at(0);
        const Rect pane = glass.surface->ScreenRect();
        const RenderTexture& mask = *glass.renderCamera->targetTexture;
        const Graphics::TargetScope target(&mask);
        Bitmap sample(1, 1);
        // Turns the screen pixel into a share of the pane and then into a mask pixel, since the
        // two may differ in size. The middle of the pane reads the middle of the mask.
        Graphics::ReadPixels((pixel - pane.min) / pane.size * mask.Size(), sample);
        return sample.At(0, 0).r > 128;
    }
};

TEST_F(GlassTest, FiveFingersWipeUnbrokenBandsUntilTheGlassIsMistedAgain) {
    const auto at = [](int finger, float y) { return Vec2(40 + 92 * finger, y); };
    const auto moveAll = [&](float y) {
        for (int finger = 0; finger < 6; ++finger) FingerMove(finger, at(finger, y));
        Frames();
    };
    for (int finger = 0; finger < 6; ++finger) FingerDown(finger, at(finger, 100));
    Frames(2);
    // A jump of 300 pixels in one frame. The samples at 250 and 550 lie between the finger
    // positions, so they are wiped only if the gap is filled.
    moveAll(400);
    moveAll(700);
    for (int finger = 0; finger < 6; ++finger) {
        // Six fingers are down, at x from 40 to 500, but the sixth must leave no trace.
        for (const float y : {100, 250, 400, 550, 690})
            EXPECT_EQ(IsWipedAt(at(finger, y)), finger < 5) << finger << " " << y;
        EXPECT_FALSE(IsWipedAt(at(finger, 800)));
    }
    EXPECT_NEAR(Running<ProgressErase>().at(0)->GetProgress(), 0.33f, 0.12f);

    TriggerClearable::ResetEffect.Raise();
    // The fingers are still down from before the reset, and moving them must not wipe the fresh
    // mist.
    moveAll(400);
    EXPECT_FALSE(IsWipedAt(at(0, 400)));
    EXPECT_FALSE(IsWipedAt(at(0, 700)));
}

TEST_F(GlassTest, WipingItAllWithTheMouseCompletesOnce) {
    int completions = 0;
    Running<ProgressErase>().at(0)->OnCompleted.Add(this, [&](float) { ++completions; });
    const Rect pane = Running<WetGlassFX>().at(0)->surface->ScreenRect();
    MouseButton(true, pane.min);
    for (int row = 0; row < 50; ++row) {
        // Even rows run from left to right and odd ones back, which makes one zigzag stroke. Rows
        // are 1/45 of the height apart, so the last ones lie below the pane and must not complete
        // it again.
        for (const int side : {row % 2, 1 - row % 2}) {
            MouseMove(pane.min + pane.size * Vec2(side, float(row) / 45));
            Frames();
        }
    }
    EXPECT_EQ(completions, 1);
}

}  // namespace
