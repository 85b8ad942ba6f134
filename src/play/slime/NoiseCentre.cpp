/*
 * Runs one random bump from start to expiry: the caller asks for a disturbance each frame, and
 * replaces the centre once its state is EXPIRED.
 */
#include "play/slime/NoiseCentre.h"

#include <cmath>

#include "engine/core/Random.h"

using namespace Engine;

namespace {

constexpr int SHORTEST_FRAMES = 15;
constexpr int FRAMES_LIMIT = 180;
constexpr int DISTURBANCE_LIMIT = 250;

}  // namespace

NoiseCentre NoiseCentre::Generate(const DeformerValues& values, Vec3 origin) {
    const Vec3 size = Vec3(values.xSize, values.ySize, values.zSize) * values.gridResolution;
    const Vec3 spot{Random::Range(0.0f, size.x), size.y, Random::Range(0.0f, size.z)};
    return {.duration = Random::Range(SHORTEST_FRAMES, FRAMES_LIMIT),
            .epicenter = origin + spot,
            .maxDisturbance = float(Random::Range(0, DISTURBANCE_LIMIT))};
}

Vec3 NoiseCentre::GetDisturbance() {
    // With a duration of 15, calls 1 to 16 give a swell and call 17 marks the end.
    if (curState < 0 || curState > duration) {
        curState = EXPIRED;
        return epicenter;
    }
    const float progress = float(++curState) / float(duration);
    // About -0.13 at progress 0 and 1, zero at 0.25 and 0.75, and 0.71 in the middle.
    const auto swell = float(std::sqrt(0.5) - std::pow(std::abs(progress - 0.5), 0.25));
    return epicenter + UP * (swell * maxDisturbance);
}
