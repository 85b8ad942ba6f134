/*
 * Queues made-up finger, mouse and window events, runs a frame, and compares what Input and Screen
 * then report. Events wait for the next frame, so each check follows a call of Frames or
 * NextTouches, and the order of events between two frames is part of what is tested.
 */
#include <SDL_events.h>

#include "engine/input/Screen.h"
#include "engine/input/SyntheticInput.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Engine::SyntheticInput;

namespace {

class InputTest : public EngineTest {
protected:
    /// The next frame's touches, each as its id and the first letter of its phase.
    std::string NextTouches() {
        Frames();
        std::string touches;
        // The phase's number picks the letter, so the letters must stand in the order of the
        // enum's values.
        for (const Touch& touch : Input::Touches())
            touches += std::to_string(touch.fingerId) + "BMSEC"[int(touch.phase)];
        return touches;
    }
};

}  // namespace

TEST_F(InputTest, EachNewFingerTakesTheLowestFreeIdAndAQuickTapStillShowsInTwoFrames) {
    FingerDown(9001, {10, 20});
    FingerDown(9002, {30, 40});
    EXPECT_EQ(NextTouches(), "0B1B");
    EXPECT_EQ(Input::Touches()[1].position, Vec2(30, 40));
    FingerUp(9001, {10, 20});
    FingerMove(9002, {35, 40});
    EXPECT_EQ(NextTouches(), "0E1M");
    EXPECT_EQ(Input::Touches()[1].deltaPosition, Vec2(5, 0));

    // Finger 9001 has ended, so id 0 is free again, yet the new touch is listed after the older id
    // 1. Down and up arrive before the same frame: the first frame shows the beginning and the end
    // is put off to the second.
    FingerDown(9003, {1, 1});
    FingerUp(9003, {1, 1});
    EXPECT_EQ(NextTouches(), "1S0B");
    EXPECT_EQ(NextTouches(), "1S0E");
    SetMinimised(true);
    EXPECT_EQ(NextTouches(), "1C");
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, WithMultitouchOffASecondFingerIsIgnoredUntilItLifts) {
    Input::SetMultitouchEnabled(false);
    FingerDown(1, {10, 10});
    FingerDown(2, {20, 20});
    EXPECT_EQ(NextTouches(), "0B");
    FingerUp(1, {10, 10});
    EXPECT_EQ(NextTouches(), "0E");
    // The second finger stays ignored even though the first has lifted; it would have to lift and
    // touch again to count.
    FingerMove(2, {25, 25});
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, AQuickClickShowsInTwoFramesAndAMouseMadeFromATouchIsIgnored) {
    SDL_Event echo{.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}};
    SDL_PushEvent(&echo);
    Frames();
    EXPECT_FALSE(Input::MouseHeld());

    MouseButton(true, {100, 200});
    MouseButton(false, {110, 200});
    Frames();
    EXPECT_TRUE(Input::MouseDown() && !Input::MouseUp());
    // The release at 110 is held back together with its position, so this frame still reports the
    // place of the press.
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 200));
    Frames();
    EXPECT_TRUE(Input::MouseUp() && !Input::MouseHeld());
}

TEST_F(InputTest, ASceneKeepsItsAspectBetweenBarsAndTheNextTakesTheWindowsWithinLimits) {
    Screen::SetWindow({1920, 480}, 96);
    // The running scene keeps its 9:16 shape, 480 * 9 / 16 = 270 wide. The next one may widen to
    // 3:4, 360 wide, which leaves bars of (1920 - 360) / 2 = 780 on each side.
    EXPECT_EQ(Screen::Size(), Vec2(270, 480));
    LoadScene([](SceneObject&, Container&) {});
    EXPECT_EQ(Screen::Size(), Vec2(360, 480));
    EXPECT_EQ(Screen::Origin(), glm::ivec2(780, 0));

    // SDL gives fingers as fractions of the whole window with y downwards: 0.5 * 1920 - 780 = 180,
    // and (1 - 0.25) * 480 = 360 from the bottom.
    SDL_Event middle{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.5f, .y = 0.25f}};
    SDL_PushEvent(&middle);
    EXPECT_EQ(NextTouches(), "0B");
    EXPECT_EQ(Input::Touches()[0].position, Vec2(180, 360));
}
