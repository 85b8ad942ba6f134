/*
 * Gives a toy a sound bank in which each kind of sound is a tone of its own pitch, then records
 * the output while synthetic fingers tap, stroke and rub. Heard names the tones found during an
 * action, and FallsSilent checks that nothing goes on sounding afterwards. The tests cover taps,
 * strokes, auto-play, the ways a stroke can end, many fingers at once and the choice of bank. The
 * last one checks the faces of a whisper handler.
 */
#include "content/sounds/SoundsLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Image.h"
#include "play/sound/AutoPlayValue.h"
#include "play/whisper/TouchHandlerWhisper.h"
#include "scenes/toys/HostTemplates.h"
#include "support/SoundRecording.h"
#include "support/ToneBank.h"
#include "support/ToyTest.h"

using namespace Engine;
using namespace Engine::SyntheticInput;
using Velmora::SharedAutoPlay;

namespace {

constexpr Vec2 MIDDLE{270, 480};
// Pitches in hertz, which also serve as the names of the sounds in the expected lists.
constexpr int TAP = 100, UP_SOUND = 150, SLOW = 200, SCRATCH = 250, FAST = 300, AUTO = 350;

/// A toy whose every sound is a tone of its own.
class TouchSoundTest : public ToyTest {
protected:
    TouchSoundTest() {
        using enum TriggerAudioType;
        // The order matters: the loop below hands out TriggerAudioType values one after another,
        // starting at Up.
        const std::vector<Tone> tones{
            {"up", UP_SOUND},           {"tap", TAP},        {"scratch", SCRATCH, true, true}, {"fast", FAST},
            {"slow", SLOW, true, true}, {"auto", AUTO, true}};
        EXPECT_TRUE(Audio::LoadBank(ToneBank("tones", tones)));
        SoundItem item{"tones"};
        for (int type = int(Up); const Tone& tone : tones) {
            item.audioInfos.push_back({TriggerAudioType(type++), "event:/tones/" + tone.name});
        }
        Services().Get<SoundsLibrary>().soundItems.push_back(item);
        toy = Settings("pink_slime");
        toy.soundBank = "tones";
        // Music would mix with the tones and break the checks for silence.
        toy.musicSettings = {};
        Show(toy);
    }

    /// The tones that sound during `action`.
    std::vector<int> Heard(const std::function<void()>& action) {
        sound.Clear();
        action();
        // The result keeps this order whatever sounded first, so expected lists must follow it:
        // SLOW before FAST.
        std::vector<int> tones{TAP, UP_SOUND, SLOW, SCRATCH, FAST, AUTO};
        std::erase_if(tones, [this](int hertz) { return sound.ToneLevel(float(hertz)) < 0.04f; });
        return tones;
    }

    // Allows 0.7 seconds for fading out and then demands five frames of exact zero, not just a low
    // level.
    bool FallsSilent() {
        Wait(0.7f);
        sound.Clear();
        Frames(5);
        return sound.Peak() == 0;
    }

    // One pass is 45 pixels there and back in six frames, so the count should be a multiple of
    // six. Staying on one spot is what makes it a scratch and not a stroke.
    void Rub(int frames) {
        for (int i = 0; i < frames; i += 6) {
            Slide(1, MIDDLE, MIDDLE + Vec2(45, 0), 3);
            Slide(1, MIDDLE + Vec2(45, 0), MIDDLE, 3);
        }
    }

    TriggerSettings toy;
    SoundRecording sound;
};

using Tones = std::vector<int>;

TEST_F(TouchSoundTest, ATapSoundsAtOnceAndAgainAtItsRelease) {
    FingerDown(1, MIDDLE);
    EXPECT_EQ(Heard([&] { Frames(15); }), Tones{TAP});
    // The tone must start within the first frame after the touch.
    EXPECT_LT(sound.Onset(), 1.0f / 60);
    FingerUp(1, MIDDLE);
    EXPECT_EQ(Heard([&] { Frames(15); }), Tones{UP_SOUND});
    EXPECT_TRUE(FallsSilent());
    // Silence alone could hide voices that are still held, so their number is checked too.
    EXPECT_EQ(Audio::VoiceCount(), 0);
}

TEST_F(TouchSoundTest, AStrokeLoopsPansCrossfadesAndRests) {
    // Above 1 the sound leans to the right, below 1 to the left.
    const auto leaning = [&] { return sound.Rms(SoundRecording::RIGHT) / sound.Rms(SoundRecording::LEFT); };
    FingerDown(1, {20, 100});
    // Lets the tone of the tap end, so that it is not heard along with the stroke.
    Wait(0.3f);
    EXPECT_EQ(Heard([&] { Slide(1, {20, 100}, {40, 800}, 30); }), Tones{SLOW});
    EXPECT_LT(leaning(), 0.5f);
    Slide(1, {40, 800}, {520, 800}, 30);
    EXPECT_EQ(Heard([&] { Slide(1, {520, 800}, {520, 200}, 30); }), Tones{SLOW});
    EXPECT_GT(leaning(), 2);

    Slide(1, {520, 200}, MIDDLE, 30);
    // Covers the change from stroke to scratch. Only the rubbing after it is measured, when the
    // slow tone has faded.
    Rub(30);
    EXPECT_EQ(Heard([&] { Rub(24); }), Tones{SCRATCH});
    EXPECT_TRUE(FallsSilent()) << "a resting finger";
    // The second slide covers 920 pixels in ten frames, quick enough to add the fast tone to the
    // slow one.
    EXPECT_EQ(Heard([&] {
                  Slide(1, MIDDLE, {270, 20}, 5);
                  Slide(1, {270, 20}, {270, 940}, 10);
              }),
              (Tones{SLOW, FAST}));
}

TEST_F(TouchSoundTest, NothingSoundsOnWhateverEndsAStroke) {
    // Lifting does nothing here because the loop lifts the finger in all cases. Pausing stands
    // last, as the loop does not undo it.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"lifting", [] {}},
        {"another toy", [&] { Host().SetNewTrigger(Settings("wood"), false); }},
        {"auto-play", [] { SharedAutoPlay()->SetValue(true); }},
        {"pausing", [] { SetMinimised(true); }}};
    for (const auto& [what, end] : endings) {
        Show(toy);
        FingerDown(1, MIDDLE);
        Rub(18);
        end();
        FingerUp(1, MIDDLE);
        Frames();
        // Undoes the auto-play ending, which would otherwise mute the touches of the next case.
        SharedAutoPlay()->SetValue(false);
        Wait(1);
        EXPECT_TRUE(FallsSilent()) << what;
    }
}

TEST_F(TouchSoundTest, AutoPlayMutesTouchesAndEndsWithItsToy) {
    AutoPlayValue& autoPlay = *SharedAutoPlay();
    autoPlay.SetValue(true);
    FingerDown(1, MIDDLE);
    // The same rubbing gives the scratch tone when auto-play is off.
    EXPECT_EQ(Heard([&] { Rub(150); }), Tones{AUTO});
    FingerUp(1, MIDDLE);
    SetMinimised(true);
    EXPECT_TRUE(FallsSilent());
    SetMinimised(false);

    autoPlay.SetValue(false);
    EXPECT_EQ(autoPlay.duration->Value, 3);
    EXPECT_TRUE(FallsSilent());
    autoPlay.SetValue(true);
    EXPECT_EQ(Heard([&] { Frames(20); }), Tones{AUTO});
    // Starting again after a stop must not leave a second voice running beside the new one.
    EXPECT_EQ(Audio::VoiceCount(), 1);

    // Auto-play ends with the running toy, even when the same toy takes its place.
    Host().SetNewTrigger(toy, true);
    EXPECT_FALSE(autoPlay.Value());
    EXPECT_TRUE(FallsSilent());
}

TEST_F(TouchSoundTest, TwentyOneFingersNeitherClipNorClick) {
    sound.Clear();
    for (int frame = 0; frame < 120; ++frame) {
        for (int finger = 0; finger < 21; ++finger) {
            // The path repeats after 4 to 24 frames, depending on the finger, so the fingers move
            // out of step. They land and lift together, though, which is the hardest moment for
            // the mix.
            const Vec2 place(25 * finger + 10, 400 + std::abs(frame % (4 + finger) - finger) * 15);
            (frame % 40 == 0 ? FingerDown : frame % 40 == 38 ? FingerUp : FingerMove)(finger, place);
        }
        Frames();
    }
    // Loud enough to show that many voices are mixed, yet still below full scale.
    EXPECT_GT(sound.Peak(), 0.8f);
    EXPECT_LT(sound.Peak(), 0.9f);
    EXPECT_LT(sound.LargestStep(), 0.06f);  // The highest tone at full scale steps by 0.04.
}

TEST_F(TouchSoundTest, AnUnknownBankGetsTheDefaultSoundsAndNoBankIsSilent) {
    for (const std::string bank : {"withdrawn", ""}) {
        // Starts from a toy with the default sounds, so what is heard later has to come from the
        // change of bank. The id stays the same, which is why that change is forced.
        toy.soundBank = Services().Get<SoundsLibrary>().DefaultSoundBankName();
        Show(toy);
        toy.soundBank = bank;
        Host().SetNewTrigger(toy, true);
        EXPECT_TRUE(FallsSilent());
        FingerDown(1, MIDDLE);
        FingerUp(1, MIDDLE);
        Frames(10);
        // FallsSilent has just cleared the recording and found it silent, so a peak can only come
        // from this tap.
        EXPECT_EQ(sound.Peak() > 0, !bank.empty());
        Wait(1);
    }
}

TEST_F(TouchSoundTest, AWhisperHandlerShowsTheFaceOnTheSideThatSounds) {
    auto& handler = Instantiate(
        [](SceneObject& parent) -> TouchHandlerWhisper& {
            auto& made = parent.CreateChild("Whisper").Add<TouchHandlerWhisper>();
            made.autoPlayEnabled = SharedAutoPlay();
            made.faces.leftFace = parent.CreateChild<RectTransform>("Left").Add<Image>();
            made.faces.rightFace = parent.CreateChild<RectTransform>("Right").Add<Image>();
            return made;
        },
        Host().Object());
    handler.InitWithTriggerSettings(toy);
    FingerDown(1, {135, 480});
    Wait(0.2f);
    // 135 is half way from the middle to the left edge: 135 / 270 = 0.5.
    EXPECT_FLOAT_EQ(handler.faces.leftFace->Alpha(), 0.5f);
    EXPECT_EQ(handler.faces.rightFace->Alpha(), 0);
}

}  // namespace
