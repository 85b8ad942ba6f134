/*
 * Opens each sound bank that the sounds library names, decodes it and measures the samples
 * themselves. The test walks from the library's items to their banks, from there to the events and
 * their variants, and hands each clip to CheckClip. Which limits apply depends on whether the
 * event loops and on whether it has several variants.
 */
#include <cmath>
#include <filesystem>
#include <numeric>

#include "content/sounds/SoundsLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Bank.h"
#include "engine/core/Application.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Samples = std::span<const int16_t>;

// Relative to the full scale of 16 bits: 32768 gives 0 dB and 16384 about -6. Pure silence gives
// minus infinity, which passes the checks for quiet ends.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude / 32768);
}

// The root of the mean square. The 0.0 makes the sum a double, as the squares of a long clip would
// overflow an int. The span must not be empty.
double Level(Samples samples) {
    return Decibels(
        std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

/// Whether the jump from the loop's end to its start stands out from the steps that the sound takes anyway around
/// there.
bool HasSeam(Samples samples) {
    // The span must hold at least this many samples, or first and last would reach outside it.
    constexpr size_t NEARBY = 960;
    int largestStep = 0;
    for (const Samples part : {samples.first(NEARBY), samples.last(NEARBY)}) {
        for (size_t i = 1; i < part.size(); ++i) largestStep = std::max(largestStep, std::abs(part[i] - part[i - 1]));
    }
    // In whole numbers: with a largest step of 100, a jump of 150 still passes and 151 is a seam.
    return std::abs(samples.front() - samples.back()) > largestStep * 3 / 2;
}

/// A loop of one clip is long enough to wander in; a loop of takes is phrases, each whole and quiet at both ends.
void CheckClip(Samples samples, bool loops, bool takes) {
    ASSERT_FALSE(samples.empty());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating and the unary plus both turn int16_t into int, so that -32768 has a positive
    // counterpart and std::max sees one type. A peak must stay below about 23198.
    EXPECT_LT(Decibels(std::max(-lowest, +highest)), -3);
    EXPECT_LT(std::abs(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size()), 40) << "DC";
    // Takes come first because they loop as well. They are not tested for a seam, since their ends
    // are near silence.
    if (takes) {
        EXPECT_GE(samples.size(), Audio::SAMPLE_RATE / 2u);
        EXPECT_LT(Level(samples.first(48)), -55) << "it starts at once";
        EXPECT_LT(Level(samples.last(48)), -55) << "it is cut off";
        EXPECT_NEAR(Level(samples), -19.5, 5);
    } else if (loops) {
        EXPECT_GE(samples.size(), 4u * Audio::SAMPLE_RATE);
        EXPECT_FALSE(HasSeam(samples));
        EXPECT_NEAR(Level(samples), -19.5, 5);
    } else {
        EXPECT_GT(Level(samples), -38);
        EXPECT_LT(Level(samples.last(48)), -55) << "it is cut off";
    }
}

class BakedBanksTest : public EngineTest {
protected:
    BakedBanksTest() : EngineTest(Runtime::Display::None, true) {}

    static std::unique_ptr<Audio::Bank> Decoded(const std::string& name) {
        std::string path = Resources::Folder() + "/Bundles/" + name + ".vidnet3d";
        if (!std::filesystem::exists(path)) {
            path = fmt::format("{}/../cloud/ANDROID/{}/{}.vidnet3d", Resources::Folder(), Application::Version(), name);
        }
        const auto bundle = Bundle::Open(path);
        // An exception fails the test here, as ASSERT macros cannot be used in a function that
        // returns a value.
        if (!bundle) throw std::runtime_error(bundle.Error());
        auto bank = std::move(*Audio::Bank::Parse((*bundle)->Load<TextAsset>(name)->bytes));
        bank->DecodeAll();
        return bank;
    }
};

}  // namespace

TEST_F(BakedBanksTest, EveryBankHasItsSoundsAndTheyAreLevelUnclippedAndSeamless) {
    const auto library = SoundsLibrary::FromResources();
    EXPECT_GE(library.soundItems.size(), 20u);
    for (const SoundItem& item : library.soundItems) {
        const auto bank = Decoded(item.soundBank);
        EXPECT_EQ(item.audioInfos.size(), 6u);
        for (const TouchAudioEventInfo& info : item.audioInfos) {
            EXPECT_THAT(bank->events,
                        testing::Contains(testing::Field(&Audio::EventDescription::path, info.eventName)));
        }
        // Goes over the bank's own events, so one that no item names is measured too.
        for (const Audio::EventDescription& event : bank->events) {
            SCOPED_TRACE(event.path);
            EXPECT_GE(event.variants.size(), event.loop ? 1u : 4u);
            // Several variants of a looping event are takes; a single one has to close on itself
            // without a seam.
            const bool takes = event.loop && event.variants.size() > 1;
            for (const Audio::Clip* clip : event.variants) CheckClip(clip->samples, event.loop, takes);
        }
    }
}
