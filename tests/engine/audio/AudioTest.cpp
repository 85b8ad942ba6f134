/*
 * Plays banks of synthetic tones through the audio engine and measures the mix that comes out.
 * Advance moves time on without a sound device and the recording collects what was mixed, so
 * levels, steps and onsets can be checked exactly. Each test starts with the tone bank loaded and
 * ends with a shutdown, because the engine's state is global. Covered are the lives of voices and
 * banks, the parameters, opening a device, the limits on a bank's size, and damaged data.
 */
#include "engine/audio/Audio.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Bank.h"
#include "engine/core/Random.h"
#include "support/SoundRecording.h"
#include "support/ToneBank.h"

using namespace Engine;
using namespace Engine::Audio;

namespace {

class AudioTest : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test plays from a bank that
    // is not there.
    void SetUp() override { ASSERT_TRUE(LoadBank(bank)); }
    void TearDown() override { Shutdown(); }

    // Also used with a name that does not exist: the calls on the handle it then returns do
    // nothing.
    static EventInstance Play(const std::string& name) {
        const auto instance = EventInstance::Create("event:/test/" + name);
        instance.Start();
        return instance;
    }

    /// The level once every ramp has settled.
    float SettledLevel() {
        // The first 0.7 seconds are mixed and thrown away, the last 0.3 are measured. A call thus
        // moves time on by a whole second and leaves those 0.3 seconds in the recording for
        // further checks.
        Advance(0.7f);
        sound.Clear();
        Advance(0.3f);
        return sound.Rms();
    }

    // Name, hertz, whether it loops and whether it is gated, that is, silent until isDrag is set;
    // a fifth value gives the seconds.
    const std::string bank = ToneBank(
        "test",
        {{"tap", 100}, {"low", 50, true}, {"mid", 1000, true}, {"high", 12000, true}, {"gated", 100, true, true}});
    SoundRecording sound;
};

TEST_F(AudioTest, AReleasedOneShotStartsAtOnceAndPlaysToItsEnd) {
    const auto tap = Play("tap");
    tap.Release();
    Play("unknown").SetPaused(true);
    Play("gated");
    tap.Stop(StopMode::Immediate);  // The stale handle reaches neither its own sound nor its slot's next tenant.
    EXPECT_FALSE(tap.IsValid());

    Advance(0.19f);
    EXPECT_LT(sound.Onset(), 0.005f);
    EXPECT_GT(sound.Rms(), 0.2f);
    // The tap and the gated loop, which is silent but still holds a voice.
    EXPECT_EQ(VoiceCount(), 2);
    EXPECT_EQ(SettledLevel(), 0);
    // The tap has given back its voice by itself; the gated loop runs on.
    EXPECT_EQ(VoiceCount(), 1);
}

TEST_F(AudioTest, ABankKeepsSoundingWhileNewerOnesCrowdItOutAndSoundsAgainAfterwards) {
    const auto loop = Play("mid");
    // Five newer banks are enough to crowd the first one out. Its playing loop must not notice.
    for (const char* name : {"a", "b", "c", "d", "e"}) ASSERT_TRUE(LoadBank(ToneBank(name, {{"tap"}})));
    EXPECT_GT(SettledLevel(), 0.2f);
    loop.Stop(StopMode::Immediate);
    EXPECT_EQ(SettledLevel(), 0);
    // The handle still works after the stop, though the bank's samples may have to be decoded
    // again.
    loop.Start();
    EXPECT_GT(SettledLevel(), 0.2f);
}

TEST_F(AudioTest, ALongLoopIsDecodedAtItsFirstStartAndAgainAfterItsBankWasCrowdedOut) {
    ASSERT_TRUE(LoadBank(ToneBank("long", {{"tap", 300}, {"loop", 300, true, false, 20}})));
    const auto loop = EventInstance::Create("event:/long/loop");
    // The first round starts a loop that was never decoded, the second one that was crowded out at
    // the end of the first.
    for (int round = 0; round < 2; ++round) {
        loop.Start();
        EXPECT_GT(SettledLevel(), 0.2f) << round;
        loop.Stop(StopMode::Immediate);
        EXPECT_EQ(SettledLevel(), 0);
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            // The round is part of the name, so the second round brings five new banks instead of
            // naming the first five again.
            ASSERT_TRUE(LoadBank(ToneBank(name + std::to_string(round), {{"tap"}})));
            Advance(0.1f);
        }
    }
}

TEST_F(AudioTest, AToysBankIsForgottenOnceCrowdedOutAndUnheldAndSoundsAgainWhenLoadedAgain) {
    const std::string toy = ToneBank("toy", {{"hum", 300, true}});
    // WhileRecent lets the engine forget the bank altogether, where the default kept "test" and
    // only dropped it from the recent ones.
    ASSERT_TRUE(LoadBank(toy, Keeping::WhileRecent));
    auto hum = EventInstance::Create("event:/toy/hum");
    // Numbers the crowds so that their banks have new names: crowd0_0 to crowd0_4, then crowd1_0
    // and on.
    int crowds = 0;
    const auto crowdOut = [&] {
        for (int bank = 0; bank < 5; ++bank) {
            ASSERT_TRUE(LoadBank(ToneBank(fmt::format("crowd{}_{}", crowds, bank), {{"tap"}})));
            Advance(0.1f);
        }
        // Called for the second that it lets pass; its level does not matter.
        SettledLevel();
        ++crowds;
    };

    crowdOut();
    EXPECT_TRUE(HasBankLoaded("toy")) << "an instance still names its event";
    hum.Start();
    EXPECT_GT(SettledLevel(), 0.2f);
    // Gives up the last handle on the bank's event, so the next crowd can push the bank out for
    // good.
    hum.Release();
    crowdOut();
    EXPECT_FALSE(HasBankLoaded("toy"));
    EXPECT_FALSE(EventInstance::Create("event:/toy/hum").IsValid());
    EXPECT_TRUE(HasBankLoaded("test")) << "a bank for the run stays, crowded out as it is";

    ASSERT_TRUE(LoadBank(toy, Keeping::WhileRecent));
    // A new handle, since the old one was released and the bank has been loaded anew.
    hum = EventInstance::Create("event:/toy/hum");
    hum.Start();
    EXPECT_GT(SettledLevel(), 0.2f);
}

TEST_F(AudioTest, ParametersGatePanAndSwell) {
    const auto loop = Play("gated");
    EXPECT_EQ(SettledLevel(), 0);
    loop.SetParameter("isDrag", 1);
    const float normal = SettledLevel();
    EXPECT_NEAR(normal, 0.25f, 0.02f);
    loop.SetParameter("pressure", 100);
    EXPECT_GT(SettledLevel(), normal * 1.1f);
    loop.SetParameter("direction", 0);
    // Fills the recording with 0.3 settled seconds, which the next line reads channel by channel.
    SettledLevel();
    EXPECT_GT(sound.Rms(SoundRecording::LEFT), 4 * sound.Rms(SoundRecording::RIGHT));
}

TEST_F(AudioTest, EachEqualiserBandCutsItsOwnTone) {
    const std::pair<const char*, const char*> bands[] = {{"Low", "low"}, {"Mid", "mid"}, {"High", "high"}};
    for (const auto& [band, ownTone] : bands) {
        for (const auto& [other, tone] : bands) {
            const auto loop = Play(tone);
            loop.SetParameter(band, -80);
            // Holds both ways: the band silences its own tone and leaves the other two audible.
            // Comparing the pointers is enough, as both come from the same array.
            EXPECT_EQ(SettledLevel() < 0.1f, tone == ownTone) << band << " on " << tone;
            // A loop that sounded on would lift the level of the next turn above 0.1.
            loop.Release();
        }
    }
}

TEST_F(AudioTest, APausedOrSuspendedLoopIsSilentYetStillPlaying) {
    const auto loop = Play("low");
    // Pausing one instance and suspending all sound have to look the same from outside, so both go
    // through the same checks.
    const std::function<void(bool)> switches[] = {[&](bool on) { loop.SetPaused(on); }, SetSuspended};
    for (const auto& hold : switches) {
        hold(true);
        EXPECT_EQ(SettledLevel(), 0);
        EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::Playing);
        hold(false);
        EXPECT_GT(SettledLevel(), 0.2f);
    }
    loop.Stop(StopMode::AllowFadeOut);
    // The state changes at once, even where the sound may still be fading; the voice is gone once
    // the level has settled.
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(SettledLevel(), 0);
    EXPECT_EQ(VoiceCount(), 0);
}

TEST_F(AudioTest, AFrameThatFollowsAMachinesSleepMixesOnlyItsLastSecondsAndTheLoopPlaysOn) {
    const auto loop = Play("mid");
    Advance(0.5f);
    sound.Clear();
    Advance(8 * 3600.0f);  // A night that a laptop slept through, with no sound device to pull the mix.
    // Twice, for the left and the right sample of each moment. The recording was cleared just
    // before, so it holds this one frame alone.
    EXPECT_EQ(sound.samples.size(), size_t(2 * MOST_SECONDS_MIXED * SAMPLE_RATE));
    EXPECT_GT(sound.Rms(), 0.2f);
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::Playing);
}

TEST_F(AudioTest, AStormOfChangesNeitherClipsNorClicksAndReplaysFromItsSeed) {
    // Starts from nothing each time, with the engine shut down, the bank loaded again and the same
    // seed, so two runs may differ only if something else leaks into the mix.
    const auto storm = [this] {
        Shutdown();
        EXPECT_TRUE(LoadBank(bank));
        Random::Seed(7);
        sound.Clear();
        std::vector<EventInstance> loops(21);
        for (auto& loop : loops) loop = Play("gated");
        for (int frame = 0; frame < 200; ++frame) {
            for (const auto& loop : loops) {
                // Few of the draws start, stop, pause or retune a loop; the rest set isDrag to 0
                // or 1, so the gates open and close all the time.
                switch (Random::Range(0, 30)) {
                    case 0: loop.Start(); break;
                    case 1: loop.Stop(StopMode::Immediate); break;
                    case 2: loop.SetPaused(Random::Range(0, 4) == 0); break;
                    case 3: loop.SetParameter("Low", Random::Range(-80.0f, 10.0f)); break;
                    case 4: loop.SetParameter("direction", Random::Range(0.0f, 1.0f)); break;
                    case 5: Play("tap").Release(); break;
                    default: loop.SetParameter("isDrag", float(Random::Range(0, 2)));
                }
            }
            Advance(1.0f / 60);
        }
        return sound.samples;
    };
    // Equal to the last bit. The recording then still holds the second storm for the checks below.
    EXPECT_TRUE(storm() == storm());
    EXPECT_GT(sound.Peak(), 0.5f);  // A crowd is turned down before the limiter, which holds the rest under 0.9.
    EXPECT_LT(sound.Peak(), 0.9f);
    EXPECT_LT(sound.LargestStep(), 0.03f);  // A 100 Hz tone at full scale steps by 0.013.
}

TEST_F(AudioTest, ADevicePullsTheMixOnItsOwnThreadAndWithoutOneSoundsStillEnd) {
    // The first is no driver that SDL knows, so opening fails and Advance mixes by itself. SDL's
    // dummy driver opens a device that makes no sound but pulls the mix.
    for (const std::string driver : {"none at all", "dummy"}) {
        // Set before OpenDevice, as SDL reads it when it starts its audio.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        OpenDevice();
        sound.Clear();
        Play("tap").Release();
        while (VoiceCount() > 0) Advance(0.01f);
        // The recording gets only what Advance mixes. With a device open Advance leaves the mixing
        // to the device's thread, so nothing is recorded, yet the voices still run out.
        EXPECT_EQ(sound.samples.empty(), driver == "dummy");
    }
}

TEST_F(AudioTest, ABankOfTooManyClipsOrTooManySecondsIsRefused) {
    /// A bank whose one event has `references` variants, all of them the same clip of `seconds`.
    const auto repeating = [](const std::string& name, float seconds, int references) {
        const std::string one = ToneBank(name, {{.name = "tone", .seconds = seconds}});
        // The header is the four letters, then the index size with its lowest byte first: 0x2C and
        // 0x01 give 300. Two bytes are enough for the short index of a single tone. The casts keep
        // a byte over 127 from turning negative.
        const size_t indexSize = uint8_t(one[4]) | uint8_t(one[5]) << 8;
        const std::string clip = one.substr(8 + indexSize);
        // Each reference is an offset and a length into the data after the index. All of them name
        // the same bytes, so a small file can stand for a long bank.
        const nlohmann::json event = {
            {"path", "event:/" + name + "/tone"},
            {"clips", std::vector<nlohmann::json>(size_t(references), nlohmann::json::array({0, clip.size()}))}};
        const std::string index = nlohmann::json{{"name", name}, {"events", {event}}}.dump();
        // Here the third byte of the size counts too, as hundreds of references make the index
        // long: 70000 is written as 0x70, 0x11, 0x01.
        return "VBNK" + std::string{char(index.size()), char(index.size() >> 8), char(index.size() >> 16), 0} + index +
               clip;
    };
    // A shared clip counts once for each reference. 256 clips pass and 257 do not; 24 of 12
    // seconds are 288 and pass, 26 are 312 and do not.
    const struct {
        float seconds;
        int references;
        const char* refusal;  ///< Empty for a bank that loads.
    } cases[] = {
        {0.2f, 256, ""},
        {0.2f, 257, "too many clips"},
        {12, 24, ""},
        {12, 26, "too long"},
    };
    int bank = 0;
    for (const auto& [seconds, references, refusal] : cases) {
        const auto loaded = LoadBank(repeating(fmt::format("bank{}", bank++), seconds, references));
        EXPECT_EQ(bool(loaded), *refusal == 0) << references << " of " << seconds << " s";
        // An empty refusal is found in any string, so for a bank that loads this line checks
        // nothing.
        EXPECT_THAT(loaded ? "" : loaded.Error(), testing::HasSubstr(refusal));
    }
}

TEST_F(AudioTest, DamagedBanksAreRefusedAndDamagedClipsStaySilent) {
    const std::string other = ToneBank("other", {{"tap"}});
    // The index stays whole, but from the first clip on there is nothing left that can be decoded.
    std::string noise = other;
    std::fill(noise.begin() + long(noise.find("OggS")), noise.end(), 'x');
    // In turn: nothing at all, a wrong signature, a cut within the index, one byte too few, an
    // index that is valid JSON but a list, and noise for sound. The length of 10 is given because
    // the text contains zero bytes.
    for (const std::string& bytes : {std::string(), "RIFF" + other.substr(4), other.substr(0, 20),
                                     other.substr(0, other.size() - 1), std::string("VBNK\2\0\0\0[]", 10), noise}) {
        EXPECT_FALSE(LoadBank(bytes));
    }
    EXPECT_FALSE(HasBankLoaded("other"));

    // Of a bank that has a clip to play, one damaged clip stays silent alone.
    std::string mixed = ToneBank("mixed", {{"tap"}, {"hum", 300}});
    // A 0 and a 2 after "OggS" mark the first page of an Ogg stream. Searching for them past the
    // first clip's start finds the second clip and not a later page of the first.
    const size_t secondClip = mixed.find(std::string("OggS\0\2", 6), mixed.find("OggS") + 1);
    std::fill(mixed.begin() + long(secondClip), mixed.end(), 'x');
    ASSERT_TRUE(LoadBank(mixed));
    EventInstance::Create("event:/mixed/hum").Start();
    Advance(0.1f);
    EXPECT_EQ(sound.Peak(), 0);
    // The damaged clip does not even hold on to a voice.
    EXPECT_EQ(VoiceCount(), 0);
    EventInstance::Create("event:/mixed/tap").Start();
    Advance(0.1f);
    EXPECT_GT(sound.Peak(), 0.2f);
}

TEST_F(AudioTest, ALoopsStartContinuesItsEndWhereTheCodecRenderedTheTwoEndsApart) {
    // A second of a tone that is no whole number of periods: left as it is, its end would step to its start by most
    // of its height, as an end and a start that the codec got wrong each in its own way step by a little.
    constexpr int MARGIN = 2048;
    // After 210 whole periods a quarter of one is left over, so the raw end lies far from the
    // start.
    const std::string bytes = ToneBank("seam", {{.name = "loop", .hertz = 210.25f, .loop = true, .margin = MARGIN}});
    const auto bank = Bank::Parse(bytes);
    ASSERT_TRUE(bank);
    (*bank)->DecodeAll();
    const std::vector<int16_t>& loop = (*bank)->events.at(0).variants.at(0)->samples;
    // Exactly one second: the margin is used to join the ends and is no part of the loop.
    ASSERT_EQ(loop.size(), size_t(SAMPLE_RATE));
    int steepest = 0;  // Of the tone within the loop.
    for (size_t i = 1; i < loop.size(); ++i) steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
    // The step from the last sample to the first may be no larger than those the tone makes
    // anyway.
    EXPECT_LE(std::abs(loop.front() - loop.back()), steepest);
    // 655 in whole numbers. Without this bound, a click inside the loop would raise steepest and
    // let the check above pass.
    EXPECT_LT(steepest, 32768 / 50);  // The tone's own, so no step within the fade either.
}

}  // namespace
