#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace Engine::Audio {

struct Clip;

/// Sound is mixed in blocks of this many frames, and every level moves in a straight line across a block.
inline constexpr int BLOCK_FRAMES = 64;

struct StereoBlock {
    std::array<float, BLOCK_FRAMES> left{};
    std::array<float, BLOCK_FRAMES> right{};
};

/// Linear gains.
struct VoiceLevels {
    float left = 1;
    float right = 1;
    float low = 1;
    float mid = 1;
    float high = 1;
};

/// One sounding clip. The main thread owns an idle voice; from `Start` until it is idle again the mixing thread owns
/// it, and the main thread only sets the targets that it glides to.
class Voice {
public:
    /// A loop of one clip wanders through it: it plays a passage of a few seconds from one place, and cross-fades to
    /// another, never running over the clip's end, so that it neither repeats nor has a seam. A loop of several
    /// clips, such as phrases, plays them whole, one after another with a pause between, in a shuffled order that
    /// plays each once before any again.
    struct Source {
        const Clip* clip = nullptr;  ///< The first.
        bool loop = false;
        float pitch = 1;                     ///< A factor on the playback speed.
        float startFraction = 0;             ///< Where in a loop to begin.
        std::span<const Clip* const> takes;  ///< A loop's clips, when it has more than one.
        float pitchJitter = 0;               ///< Semitones either way, drawn again for each passage or take.
        uint32_t seed = 1;
    };

    bool IsIdle() const { return !playing.load(std::memory_order_acquire); }
    /// Mixing thread: a loop, of one clip or of takes, which sounds for as long as a finger moves.
    bool IsLoop() const { return !IsIdle() && source.loop; }
    /// Mixing thread: a loop of one clip, a steady texture.
    bool IsTexture() const { return IsLoop() && source.takes.size() <= 1; }
    /// Counts the starts, so that a holder can tell its own sound from a later one.
    uint32_t Serial() const { return serial; }

    void Start(const Source& source, const VoiceLevels& levels, bool paused);
    void SetLevels(const VoiceLevels& levels);
    void SetPaused(bool value) { paused = value; }
    /// Even with 0 seconds the sound takes a few milliseconds to end, so that it does not click.
    void FadeOut(float seconds);

    /// Mixing thread.
    void MixInto(StereoBlock& block, bool suspended);
    /// Mixing thread: the linear gain at which a loop sounds after its last block; 0 for a one-shot or silence.
    float LoopGain() const;

private:
    using MonoBlock = std::array<float, BLOCK_FRAMES>;

    void Glide(bool held, float fadeSeconds);
    /// False once a one-shot has run out.
    bool Read(MonoBlock& mono);
    void Equalise(MonoBlock& mono, const VoiceLevels& from);
    float Draw(float least, float most);
    /// Mixing thread: the next passage, or the next take after a pause.
    void MoveOn();

    /// Where one clip is read.
    struct Head {
        const Clip* clip = nullptr;
        double position = 0;
        float pitch = 1;
        bool round = false;  ///< Its last sample leads on to its first.

        /// False once it has run out.
        bool Next(float& sample);
    };
    static constexpr int MOST_TAKES = 32;

    std::atomic<bool> playing = false;
    std::atomic<bool> paused = false;
    std::atomic<float> fadeOutSeconds = 0;  ///< 0 until the voice is told to stop.
    struct {
        std::atomic<float> left, right, low, mid, high;
    } target;
    uint32_t serial = 0;

    Source source;
    VoiceLevels levels;
    float envelope = 0;
    Head head, fading;     ///< `fading` sounds while a passage cross-fades into the next.
    bool started = false;  ///< The first sample has been placed, once the clip's length is known.
    int fadeLeft = 0, passageLeft = 0, pauseLeft = 0;  ///< Samples.
    uint32_t chance = 1;
    std::array<uint8_t, MOST_TAKES> order{};
    int taken = 0;
    float belowLowSplit = 0;
    float belowHighSplit = 0;
};

}  // namespace Engine::Audio
