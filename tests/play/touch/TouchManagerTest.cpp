/*
 * Feeds synthetic fingers, a mouse and keys to the touch manager and compares the events it
 * raises, frame by frame. The fixture's listeners write each event into a list as text, and
 * NextFrameEvents runs one frame and hands that list over. The scene has a play surface with a
 * control on top, so a finger can land on either. The gesture functions are tested alone with
 * made-up points and times.
 */
#include "play/touch/TouchManager.h"

#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/input/SyntheticInput.h"
#include "play/touch/Gestures.h"
#include "play/touch/TouchInGameDetector.h"
#include "scenes/toys/HostTemplates.h"
#include "support/EngineTest.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Engine::SyntheticInput;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Inside the control, which covers 200 by 200 in the lower left corner. The other point is well
// above it.
constexpr Vec2 ON_CONTROL{20, 20};
constexpr Vec2 ON_SURFACE{200, 500};

class TouchManagerTest : public EngineTest {
protected:
    TouchManagerTest() {
        LoadScene([this](SceneObject& root, Container&) {
            root.Add<TouchManager>();
            const auto canvas = Theme::GuiCanvas(root);
            surface = Velmora::PlaySurface(canvas);
            Theme::TapArea(canvas, "Control").Size(200).Left().Bottom();
        });
        Note(TouchManager::TouchBeganEvent, "began");
        Note(TouchManager::TouchMoveEvent, "move");
        Note(TouchManager::TouchHoldEvent, "hold");
        Note(TouchManager::TouchEndedEvent, "ended");
        TouchManager::TouchTapEvent.Add(this, [this] { heard.push_back("tap"); });
        TouchManager::MoveUpEvent.Add(this, [this] { heard.push_back("up"); });
        TouchManager::MoveLeftEvent.Add(this, [this] { heard.push_back("left"); });
    }

    /// Fingers that are still down end with the scene, and are heard.
    ~TouchManagerTest() override { runtime.reset(); }

    // Writes the touch's own id and not the number of the synthetic finger: finger 7 is heard as
    // 0.
    void Note(Event<TouchInfo&>& event, std::string what) {
        event.Add(this, [this, what](TouchInfo& touch) {
            heard.push_back(fmt::format("{} {} at {}", what, touch.id, touch.pressure));
        });
    }

    std::vector<std::string> NextFrameEvents() {
        Frames();
        // Empties the list as well, so a result holds only what was raised since the last call.
        return std::exchange(heard, {});
    }

    Ref<SceneObject> surface;
    std::vector<std::string> heard;
};

TEST_F(TouchManagerTest, AFingerBeginsHoldsMovesAndEndsInTheFrameThatItLifts) {
    FingerDown(7, ON_SURFACE);
    EXPECT_THAT(NextFrameEvents(), ElementsAre("began 0 at 14"));
    // The pressure begins at 14 and is 100 by the second frame. The mouse below differs: it starts
    // at 45 and already holds in its first frame.
    EXPECT_THAT(NextFrameEvents(), ElementsAre("hold 0 at 100"));
    FingerMove(7, ON_SURFACE + Vec2(0, 40));
    EXPECT_THAT(NextFrameEvents(), ElementsAre("hold 0 at 100")) << "stillness is judged on the steps before this one";
    FingerMove(7, ON_SURFACE + Vec2(0, 80));
    EXPECT_THAT(NextFrameEvents(), ElementsAre("move 0 at 100", "up"));
    FingerUp(7, ON_SURFACE + Vec2(0, 80));
    EXPECT_THAT(NextFrameEvents(), ElementsAre("ended 0 at 100"));
    // The manager stops checking by itself once the last finger is up.
    EXPECT_FALSE(TouchManager::IsNeedToCheckTouches());
}

TEST_F(TouchManagerTest, TheMouseIsFingerZeroAndTheArrowsAreSwipes) {
    MouseButton(true, ON_SURFACE);
    EXPECT_THAT(NextFrameEvents(), ElementsAre("began 0 at 45", "hold 0 at 49"));
    PressKey(Key::Left);
    EXPECT_THAT(NextFrameEvents(), ElementsAre("hold 0 at 49", "left"));
    MouseButton(false, ON_SURFACE);
    // A press that stayed in place counts as a tap, raised before the end. The finger in the test
    // above had moved and got none.
    EXPECT_THAT(NextFrameEvents(), ElementsAre("tap", "ended 0 at 49"));
}

TEST_F(TouchManagerTest, AThumbOnAControlAndFingersWithoutASlotHoldUpNobody) {
    FingerDown(100, ON_CONTROL);
    EXPECT_THAT(NextFrameEvents(), IsEmpty());
    for (int finger = 1; finger <= 25; ++finger) FingerDown(finger, ON_SURFACE);
    // The thumb raises no events but still takes one of the 21 slots. That leaves 20 for the 25
    // fingers, and the highest id is 20.
    EXPECT_EQ(NextFrameEvents().size(), 20u);
    EXPECT_EQ(NextFrameEvents().back(), "hold 20 at 100");
}

TEST_F(TouchManagerTest, OneFingerLiftingAsAnotherLandsIsOneEndAndOneBeginning) {
    FingerDown(1, ON_SURFACE);
    NextFrameEvents();
    FingerUp(1, ON_SURFACE);
    FingerDown(2, ON_SURFACE);
    // The end is raised before the beginning. The new finger gets id 1, as 0 is still ending in
    // this frame.
    EXPECT_THAT(NextFrameEvents(), ElementsAre("tap", "ended 0 at 100", "began 1 at 14"));
}

TEST_F(TouchManagerTest, AFingerStillDownWhenPollingStopsIsEndedThen) {
    // Replacing the scene has to be last, because it takes away the surface that the loop switches
    // on again.
    const std::function<void()> stops[] = {[&] { surface->SetActive(false); },
                                           [&] { LoadScene([](SceneObject&, Container&) {}); }};
    for (int finger = 1; const auto& stop : stops) {
        surface->SetActive(true);
        FingerDown(finger, ON_SURFACE);
        NextFrameEvents();
        stop();
        // Counted before another frame runs, so the end must be raised by the stop itself. The
        // real lift afterwards must not raise a second one.
        EXPECT_EQ(std::ranges::count_if(heard, [](const auto& event) { return event.starts_with("ended"); }), 1);
        heard.clear();
        FingerUp(finger++, ON_SURFACE);
        EXPECT_THAT(NextFrameEvents(), IsEmpty());
    }
}

TEST(Gestures, ScratchingIsBriskToAndFroOnOneSpot) {
    constexpr float DPI = 100;
    const auto along = [](std::vector<float> xs) {
        std::vector<Vec2> points;
        for (const float x : xs) points.emplace_back(x, 0);
        return points;
    };
    // The first two rows differ only in speed, which puts the limit above 0.7 and no higher than
    // 0.8. In the fourth row the path turns at 40 and again at 20, but the second turn needs the
    // last step, so only one counts. In the fifth, 700 pixels at 100 DPI are seven inches, too
    // wide for one spot.
    const struct {
        const char* what;
        std::vector<Vec2> points;
        float speed;
        bool isScratch;
    } cases[] = {{"two reversals", along({0, 20, 0, 20, 40}), 0.8f, true},
                 {"too slow", along({0, 20, 0, 20, 40}), 0.7f, false},
                 {"too few points", along({0, 20, 0, 20}), 5, false},
                 {"the last step does not count", along({0, 20, 40, 20, 40}), 5, false},
                 {"too far apart", along({0, 700, 0, 700, 0}), 5, false}};
    for (const auto& [what, points, speed, isScratch] : cases) {
        EXPECT_EQ(TouchScratchChecker::CheckIsScratch(points, speed, DPI), isScratch) << what;
    }
}

TEST(Gestures, SpeedSkipsPointsThatShareATime) {
    const std::vector<Vec2> points{{0, 0}, {100, 0}, {300, 0}};
    // The result is the mean speed of the steps in inches per second: 1 inch and then 2 inches in
    // half a second each give (2 + 4) / 2 = 3.
    EXPECT_FLOAT_EQ(PathSpeed(points, std::vector{0.0, 0.5, 1.0}, 100), 3);
    // The second step takes no time, so it adds nothing instead of dividing by zero, but it still
    // counts as a step: (2 + 0) / 2 = 1.
    EXPECT_FLOAT_EQ(PathSpeed(points, std::vector{0.0, 0.5, 0.5}, 100), 1);
    // Two points are too few to give a speed, so the result is 0.
    EXPECT_EQ(PathSpeed(std::span(points).first(2), std::vector{0.0, 0.5}, 100), 0);
}

}  // namespace
