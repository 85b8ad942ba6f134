#pragma once

#include <array>
#include <atomic>
#include <cstdint>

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
    struct Source {
        const Clip* clip = nullptr;
        bool loop = false;
        float pitch = 1;          ///< A factor on the playback speed.
        float startFraction = 0;  ///< Where in a loop to begin.
    };

    bool IsIdle() const { return !playing.load(std::memory_order_acquire); }
    /// Counts the starts, so that a holder can tell its own sound from a later one.
    uint32_t Serial() const { return serial; }

    void Start(const Source& source, const VoiceLevels& levels, bool paused);
    void SetLevels(const VoiceLevels& levels);
    void SetPaused(bool value) { paused = value; }
    /// Even with 0 seconds the sound takes a few milliseconds to end, so that it does not click.
    void FadeOut(float seconds);

    /// Mixing thread.
    void MixInto(StereoBlock& block, bool suspended);

private:
    using MonoBlock = std::array<float, BLOCK_FRAMES>;

    void Glide(bool held, float fadeSeconds);
    /// False once a one-shot has run out.
    bool Read(MonoBlock& mono);
    void Equalise(MonoBlock& mono, const VoiceLevels& from);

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
    double position = 0;  ///< In samples; negative until the clip's length is known.
    float belowLowSplit = 0;
    float belowHighSplit = 0;
};

}  // namespace Engine::Audio
