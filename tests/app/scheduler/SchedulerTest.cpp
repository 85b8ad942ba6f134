/*
 * Drives the scheduler frame by frame and compares the calls made with a string, in which letters
 * are calls and dots are the ends of frames. A frame of 0.0625 seconds is exact in binary, so sums
 * such as 0.1875 carry no rounding error.
 */
#include "app/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"

using Tessavo::ApplicationUtils::Scheduler;

namespace {

struct Target : Engine::Tracked {
    std::string calls;

    void A() { calls += 'a'; }
    void B() { calls += 'b'; }
};

class Scheduling : public testing::Test {
protected:
    /// The calls made, with a dot at the end of each frame. A frame is a sixteenth of a second.
    std::string Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Time::Advance(0.0625f);
            scheduler.Tick();
            target.calls += '.';
        }
        return std::exchange(target.calls, {});
    }

    Scheduler scheduler;
    Target target;
};

TEST_F(Scheduling, CallsEachDelayedTaskOnceUnlessItIsCancelledOrItsTargetDies) {
    scheduler.CallMethodWithDelay(&target, &Target::A, 0.1f);
    scheduler.CallMethodWithDelay(&target, &Target::A, 0.1f);
    scheduler.UnscheduleTask(scheduler.CallMethodWithDelay(&target, &Target::B, 0));
    {
        // The callback writes to the living target, so a call made after mortal's death would show
        // as a "b" instead of touching a dead object.
        const Target mortal;
        scheduler.CallMethodWithDelay(
            &mortal, [this] { target.B(); }, 0);
    }
    // 0.1 seconds have passed only at the second frame, at 0.125.
    EXPECT_EQ(Frames(4), ".aa...");
}

TEST_F(Scheduling, StartsATaskThatIsAddedDuringAFrameInTheNext) {
    scheduler.CallMethodWithDelay(
        &target, [this] { scheduler.ScheduleMethod(&target, &Target::B); }, 0);
    EXPECT_EQ(Frames(3), ".b.b.");
}

TEST_F(Scheduling, RestartsARepeatingMethodInsteadOfDoublingIt) {
    scheduler.ScheduleMethod(&target, &Target::A, 0.125f);
    scheduler.ScheduleMethod(&target, &Target::B, 0.125f);
    Frames(1);
    // Time starts again from zero, but A keeps its place before B: B is called in frames 1, 3 and
    // 5 of the six, A in frames 3 and 6.
    scheduler.ScheduleMethod(&target, &Target::A, 0.1875f);
    EXPECT_EQ(Frames(6), "b..ab..b.a.");

    scheduler.UnscheduleAllMethodForTarget(&target);
    scheduler.ScheduleMethod(&target, &Target::A);
    EXPECT_EQ(Frames(2), "a.a.");
}

TEST_F(Scheduling, GathersNoTimeWhilePaused) {
    const auto task = scheduler.CallMethodWithDelay(&target, &Target::A, 0.1875f);
    Frames(1);
    scheduler.PauseMethod(&target, &Target::A);
    EXPECT_EQ(Frames(4), "....");
    EXPECT_EQ(task->GetRemainingTime(), 0.125f);
    scheduler.UnpauseAllMethodForTarget(&target);
    EXPECT_EQ(Frames(2), ".a.");
}

TEST_F(Scheduling, CatchesUpAfterALongFrameOneCallAtATime) {
    scheduler.ScheduleMethod(&target, &Target::A, 1);
    // One frame now lasts 2.5 seconds, so two calls are due. The second follows in the next frame,
    // although time then stands still.
    Engine::Time::SetScale(40);
    EXPECT_EQ(Frames(1), "a.");
    Engine::Time::SetScale(0);
    EXPECT_EQ(Frames(2), "a..");
}

}  // namespace
