#pragma once

#include "content/settings/MeshDeformerSettings.h"

/// A spot where the idle slime swells and sinks for a while.
struct NoiseCentre {
    static constexpr int EXPIRED = -1;

    int curState = 0;  ///< Frames run so far.
    int duration = 0;  ///< Frames.
    Engine::Vec3 epicenter{0};
    float maxDisturbance = 0;

    /// At a random spot of a slime that lies at `origin`.
    static NoiseCentre Generate(const DeformerValues& values, Engine::Vec3 origin);

    void SetInfo(int frames, Engine::Vec3 center, float maxHeight) { *this = {0, frames, center, maxHeight}; }

    /// Runs one frame, and gives the epicentre raised by that frame's swell.
    Engine::Vec3 GetDisturbance();
};
