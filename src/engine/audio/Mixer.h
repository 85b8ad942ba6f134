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
    float texturesLevel = 0;  ///< The mean square of the textures' sum before the spreader, over the last 15 ms or so.
    float texturesHigh = 0;   ///< Its recent high, falling away over half a second.
    float spreaderGain = 1;
    float recentPeak = 0;  ///< Of the mix before the leveller, falling away over half a second.
    float levellerGain = 1;
    std::array<int16_t, BLOCK_FRAMES * 2> ready{};
    size_t consumed = ready.size();
};

}  // namespace Engine::Audio
