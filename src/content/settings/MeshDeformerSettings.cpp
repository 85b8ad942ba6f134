/*
 * Brings a slime's values into the ranges that can be simulated, on a copy, so the record it is
 * called on stays as it was.
 */
#include "content/settings/MeshDeformerSettings.h"

#include <algorithm>
#include <cmath>

DeformerValues DeformerValues::Tamed() const {
    DeformerValues tamed = *this;
    // Clamping would let a NaN through, so a value that is not finite takes that field's default
    // instead: an infinite force becomes 900, not 10000.
    const auto limit = [&tamed](float DeformerValues::*field, float min, float max) {
        tamed.*field = std::isfinite(tamed.*field) ? std::clamp(tamed.*field, min, max) : DeformerValues().*field;
    };
    limit(&DeformerValues::force, -1e4f, 1e4f);
    limit(&DeformerValues::forceOffset, -100, 100);
    limit(&DeformerValues::springForce, 0, 900);  // Stiffer springs would outrun the longest spring step.
    limit(&DeformerValues::damping, 0, 240);
    limit(&DeformerValues::lerpDist, 0, 1e5f);
    limit(&DeformerValues::deformationDist, 0, 1000);
    limit(&DeformerValues::gridResolution, 0, 100);
    limit(&DeformerValues::uniformScale, 0, 100);
    // A scale near zero becomes 1, not the nearest allowed value: 0.005 gives 1, and so does -3,
    // which the clamp has already made 0.
    if (tamed.uniformScale < 0.01f) tamed.uniformScale = 1;
    tamed.disturbancePointsNumber = std::clamp(disturbancePointsNumber, 0, 64);
    for (int* cells : {&tamed.xSize, &tamed.ySize, &tamed.zSize}) *cells = std::clamp(*cells, 0, 1000);
    return tamed;
}
