/*
 * Runs tweens on a Lamp in steps of half a second and compares its alpha after each step with
 * values worked out by hand. The cases cover eases, delays, loops, sequences, and the order of the
 * complete and kill callbacks. Time moves only through Tween::UpdateAll, which Trace calls, so no
 * scene or frame loop is needed.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

struct Lamp : Tracked {
    float alpha = 0;
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Its alpha after each of some half seconds.
    std::vector<float> Trace(size_t steps) {
        std::vector<float> trace;
        while (trace.size() < steps) {
            // Advances every running tween, not just those of this lamp.
            Tween::UpdateAll(0.5f);
            trace.push_back(alpha);
        }
        return trace;
    }
};

}  // namespace

TEST(Tween, FollowsItsEaseDelayAndLoops) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> shape;
        std::vector<float> trace;
    };
    // OutQuad is 1 - 0.5 * 0.5 = 0.75 halfway. A plain loop is already back at 0 when its first
    // second ends, while Yoyo shows the full 1 there.
    const Case cases[] = {
        {"eased", [](Tween& tween) { tween.SetEase(Ease::OutQuad); }, {0.75f, 1, 1}},
        {"delayed", [](Tween& tween) { tween.SetDelay(1); }, {0, 0, 0.5f, 1, 1}},
        {"curve",
         [](Tween& tween) {
             tween.SetEase(Curve{{{0, 0}, {0.5f, 2}, {1, 1}}});
         },
         {2, 1}},
        {"twice", [](Tween& tween) { tween.SetLoops(2); }, {0.5f, 0, 0.5f, 1, 1}},
        {"there and back", [](Tween& tween) { tween.SetLoops(2, LoopType::Yoyo); }, {0.5f, 1, 0.5f, 0, 0}},
        {"onwards", [](Tween& tween) { tween.SetLoops(Tween::FOREVER, LoopType::Incremental); }, {0.5f, 1, 1.5f, 2}},
    };
    for (const auto& [name, shape, trace] : cases) {
        Lamp lamp;
        // Linear is set first so that a case can replace it with its own ease.
        shape(Tween::Fade(lamp, 1, 1).SetEase(Ease::Linear));
        EXPECT_THAT(lamp.Trace(trace.size()), Pointwise(FloatNear(1e-4f), trace)) << name;
    }
}

TEST(Tween, EveryEaseRunsFromNothingToAll) {
    // Relies on OutBack being the last ease; one added after it would go untested.
    for (int ease = 0; ease <= int(Ease::OutBack); ++ease) {
        EXPECT_NEAR(Evaluate(Ease(ease), 0), 0, 1e-5f) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 1), 1, 1e-5f) << ease;
    }
}

TEST(Tween, ASequenceStartsEachPieceFromWhereTheLastEnded) {
    Lamp lamp, other;
    int completions = 0;
    // The second piece starts at 4, where the first ends, and is halfway at 3. The joined fade
    // runs beside it, so the other lamp stays at 0 for the first second.
    Tween::Sequence(&lamp)
        .Append(Tween::Fade(lamp, 4, 1).SetEase(Ease::Linear))
        .Append(Tween::Fade(lamp, 2, 1).SetEase(Ease::Linear))
        .Join(Tween::Fade(other, 1, 0.5f))
        .OnComplete(&lamp, [&] { ++completions; });
    EXPECT_THAT(lamp.Trace(2), testing::ElementsAre(2, 4));
    EXPECT_EQ(other.alpha, 0);
    EXPECT_THAT(lamp.Trace(3), testing::ElementsAre(3, 2, 2));
    EXPECT_EQ(other.alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, KillingStopsItWhereItStandsWithoutCompleting) {
    Lamp lamp;
    std::string calls;
    const auto start = [&] {
        return Tween::Fade(lamp, 1, 1).OnComplete(&lamp, [&] { calls += 'c'; }).OnKill(&lamp, [&] { calls += 'k'; });
    };
    Tween tween = start();
    lamp.Trace(1);
    tween.Kill();
    tween.Kill();
    EXPECT_THAT(lamp.Trace(2), testing::Each(0.75f));
    EXPECT_EQ(calls, "k");

    tween = start();
    lamp.Trace(3);
    // The second run ends by itself and notes completion before the kill; the first was killed
    // twice but noted it once.
    EXPECT_EQ(calls, "kck");
    EXPECT_FALSE(tween.IsActive());
}
