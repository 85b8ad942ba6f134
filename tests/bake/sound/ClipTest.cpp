/*
 * Renders clips from small sound recipes and measures the samples, so that what a listener would
 * notice is checked as numbers. A test writes its recipe through the fixture, renders one or more
 * gestures from it and compares length, loudness, band power or the loop's seam with a limit.
 * Speech is also synthesized directly where a clip has to be held against the plain word. Event
 * names are passed to the renderer too, so comparisons between two recipes keep the name the same.
 */
#include "bake/sound/Clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/sound/Speech.h"
#include "fixtures/TempFolder.h"
#include "listen/Measures.h"

using namespace Bake;
using namespace Bake::Sound;
using Kind = Gesture::Kind;
using Listen::ShortPeak;

namespace {

/// Seconds from the first to the last 10 ms within 40 dB of the loudest.
double Sounding(const std::vector<float>& samples, int rate) {
    const size_t frame = size_t(rate) / 100;
    std::vector<double> levels;
    for (size_t start = 0; start + frame <= samples.size(); start += frame) {
        double energy = 0;
        for (size_t i = start; i < start + frame; ++i) energy += double(samples[i]) * samples[i];
        levels.push_back(std::sqrt(energy / double(frame)));
    }
    // A hundredth of the loudest frame's amplitude is 40 dB below it. There must be at least one
    // whole frame, or there is no loudest one to read.
    const double floor = *std::ranges::max_element(levels) / 100;
    const auto loud = [&](double level) { return level >= floor; };
    const auto first = std::ranges::find_if(levels, loud) - levels.begin();
    // Searching backwards gives the place just after the last loud frame. With 10 frames of which
    // 3 to 7 are loud, the search stops 2 from the end, so this is 8, and 8 - 3 = 5 frames make
    // 0.05 s.
    const auto last = levels.rend() - std::ranges::find_if(levels.rbegin(), levels.rend(), loud);
    return double(last - first) / 100;
}

class ClipTest : public testing::Test {
protected:
    // Each call overwrites the same file. A test may still render from an earlier recipe
    // afterwards, so a recipe has to keep what it read when it was opened.
    Recipe Material(const std::string& json) {
        folder.Write("sounds/material.json", json);
        return Recipe::Open(folder.Path().string(), "sounds/material.json");
    }

    TempFolder folder;
};

}  // namespace

TEST_F(ClipTest, AWhisperedWordIsWholeAndFadesOnlyAfterItsEnd) {
    const std::string word = "tickle tickle";  // Longer than a tap's usual clip.
    const Recipe material = Material(R"({"voices": [{"voice": "whisper", "speaker": "en-us+f4", "words": [")" + word +
                                     R"("], "phrases": ["sleepy time"]}]})");
    const Speech& plain = Say(word, "en-us+f4", 150);
    for (const Kind kind : {Kind::Tap, Kind::Up, Kind::FastSwipe}) {
        const Signal clip = RenderClip(material, kind, "event:/test/word");
        // The two have different sample rates, so they are compared in seconds. The allowance of
        // 0.03 is three of the 10 ms frames.
        EXPECT_GE(Sounding(clip.samples, RATE), Sounding(plain.samples, plain.rate) - 0.03)
            << Gesture::NAMES[int(kind)];
        // The word's length is converted to the clip's rate. A clip that is longer than that has
        // room to fade after the word and not over its end.
        EXPECT_GT(clip.Length(), int(plain.samples.size() * RATE / plain.rate));
    }
}

TEST_F(ClipTest, ALoopOfPhrasesIsTakesThatEachEndSoonAfterTheirPhraseWithTheOtherVoices) {
    const Recipe material = Material(R"({"voices": [
        {"voice": "whisper", "speaker": "en-us+f4", "words": ["hi"], "phrases": ["sleepy time", "I like you", "hi"],
         "patter": ["tick tick"]},
        {"voice": "body", "level": -17, "pitch": 95, "murmur": 5}]})");
    // Slow swipes get one take for each of the three phrases, and scratches one for the single
    // patter. A tap has none, nor has a material whose voice speaks no phrases.
    EXPECT_EQ(TakesOf(material, Kind::SlowSwipe), 3);
    EXPECT_EQ(TakesOf(material, Kind::Scratch), 1);
    EXPECT_EQ(TakesOf(material, Kind::Tap), 0);
    EXPECT_EQ(TakesOf(Material(R"({"voices": [{"voice": "body", "pitch": 95}]})"), Kind::SlowSwipe), 0);
    for (int take = 0; take < 3; ++take) {
        const Signal clip = RenderClip(material, Kind::SlowSwipe, "event:/test/slow_swipe", take);
        // A phrase and perhaps a breath: far short of the 8 s stroke that the murmur would fill.
        EXPECT_LT(clip.Length(), 4 * RATE) << take;
        EXPECT_GT(clip.Length(), RATE / 4) << take;
        // The last millisecond must be almost silent, or the take would end with a click.
        const auto end = std::span(clip.samples).last(RATE / 1000);
        EXPECT_LT(*std::ranges::max_element(end, {}, [](float sample) { return std::abs(sample); }), 1e-3f);
    }
}

TEST_F(ClipTest, AGestureSetApartAsLouderStandsOverTheOthersEvenWhenItSnaps) {
    const std::string pop = R"("voices": [{"voice": "strike", "modes": [620, 1180, 2050], "ring": 0.009,
        "hardness": 5000, "click": 2.5, "attack": 0.0001}])";
    const Recipe usual = Material("{" + pop + "}");
    // Each comparison is between renders of the same gesture under the same event name, so the
    // loudness setting is the one difference. The margins are narrower than the settings: 6 up
    // must show as more than 2, and 6 down as more than 4.
    const double before = ShortPeak(RenderClip(usual, Kind::Tap, "event:/test/pop").samples);
    const Recipe louder = Material(R"({"loudness": {"tap": 6, "up": -6}, )" + pop + "}");
    EXPECT_GT(ShortPeak(RenderClip(louder, Kind::Tap, "event:/test/pop").samples), before + 2);
    EXPECT_LT(ShortPeak(RenderClip(louder, Kind::Up, "event:/test/pop").samples),
              ShortPeak(RenderClip(usual, Kind::Up, "event:/test/pop").samples) - 4);
}

TEST_F(ClipTest, AWhisperedPhraseDwellsLittleWhereTheEarIsKeenest) {
    // A breathy voice puts half of its power between 2 and 5 kHz, and these phrases more than most.
    const Recipe material = Material(R"({"voices": [{"voice": "whisper", "speaker": "en-us+f5", "words": ["hush"],
        "phrases": ["good night.", "sweet dreams", "sleep well.", "close your eyes", "rest now.", "you are safe."],
        "tract": 1.02, "pace": 0.72}]})");
    // One take for each of the six phrases.
    for (int take = 0; take < 6; ++take) {
        const Signal clip = RenderClip(material, Kind::SlowSwipe, "event:/test/slow_swipe", take);
        const Signal keen = clip.Within({2000, 5000});
        // A phrase is heard alone between pauses, so even its first or last half second may not glare.
        std::vector<double> shares;  // Of each half second, every quarter second.
        // Windows start while at least a quarter of a second is left, and the last may be cut
        // short by the clip's end. A clip of 1.1 s has starts at 0, 0.25, 0.5 and 0.75 s, the last
        // one covering 0.35 s.
        for (int start = 0; start + RATE / 4 <= clip.Length(); start += RATE / 4) {
            double within = 0, all = 0;
            for (int i = start; i < std::min(start + RATE / 2, clip.Length()); ++i) {
                within += double(keen.samples[i]) * keen.samples[i];
                all += double(clip.samples[i]) * clip.samples[i];
            }
            shares.push_back(within / all);
        }
        EXPECT_LT(*std::ranges::max_element(shares), 0.3) << take;
    }
}

TEST_F(ClipTest, ALoopOfOnePieceHasItsSeamWhereNoCrackleFallsAndItsLevelIsSteady) {
    const Recipe material = Material(R"({"voices": [{"voice": "crackle", "rate": 60, "band": [5000, 14000]}]})");
    for (const Kind kind : {Kind::Scratch, Kind::SlowSwipe}) {
        // A single loop might have a good seam by luck, so four event names are tried for each
        // gesture.
        for (int seed = 0; seed < 4; ++seed) {
            const Signal loop = RenderClip(material, kind, "event:/test/crackle" + std::to_string(seed));
            // The wrap is measured where the end meets the start, which means something only for a
            // clip that loops.
            ASSERT_TRUE(loop.loops);
            const Listen::Wrap wrap = Listen::WrapOf(loop.samples);
            EXPECT_LT(wrap.burst, 1) << Gesture::NAMES[int(kind)] << " " << seed;
            EXPECT_LT(std::abs(wrap.step), 1.5) << Gesture::NAMES[int(kind)] << " " << seed;
        }
    }
}
