#pragma once

#include <span>

#include "engine/audio/Voice.h"

namespace Engine::Audio {

/// Sums the voices through a spreader, a leveller and a limiter. `Render` takes no lock and allocates nothing.
class Mixer {
public:
    /// Null when every voice is in use.
    Voice* FindIdleVoice();
    int VoiceCount() const;
    void SetSuspended(bool value) { suspended = value; }

    /// Mixing thread. Fills `output` with left and right samples in turn.
    void Render(std::span<int16_t> output);

private:
    void MixNextBlock();

    std::array<Voice, 192> voices;
    std::atomic<bool> suspended = false;

    StereoBlock ahead;  ///< Mixed one block early, so that the limiter sees a peak coming.
    float aheadPeak = 0;
    float limiterGain = 1;
    /// Deepens the dips of the sum of many loops of one kind, so that a crowd of them rises and falls as one does.
    struct Spreader {
        StereoBlock sum;
        float squares = 0, fourths = 0;  ///< Of the loops' gains.
        float level = 0;                 ///< The mean square of the sum before the spreader, over the last 15 ms or so.
        float high = 0;                  ///< Its recent high, falling away over half a second.
        float gain = 1;

        void Add(const Voice& voice);
        /// Adds the spread sum to `mix`, and starts the next block's.
        void SpreadInto(StereoBlock& mix, float power);
    };
    Spreader textures;     ///< Loops of one clip.
    Spreader takes;        ///< Loops of takes.
    float recentPeak = 0;  ///< Of the mix before the leveller, falling away over half a second.
    float levellerGain = 1;
    std::array<int16_t, BLOCK_FRAMES * 2> ready{};
    size_t consumed = ready.size();
};

}  // namespace Engine::Audio
