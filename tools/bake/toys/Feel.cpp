/*
 * Turns two parts of a recipe into JSON: the numbers that drive the deformer, and how a trigger
 * sounds and vibrates at a touch. Numbers taken from the recipe come with a permitted range and a
 * default, while the deformer's sizes and grid resolution are fixed here.
 */
#include "bake/toys/Feel.h"

#include <nlohmann/json.hpp>

namespace Bake {

Json DeformerSettings(const Recipe& feel) {
    return {{"force", feel["force"].Number({50, 1500}, 520)},
            {"forceOffset", feel["offset"].Number({0, 10}, 0.5f)},
            {"springForce", feel["spring"].Number({1, 100}, 14)},
            {"damping", feel["damping"].Number({1, 30}, 6)},
            {"lerpDist", feel["trailStep"].Number({1, 2}, 1.5f)},
            {"disturbancePointsNumber", feel["ripples"].Integer({0, 8}, 3)},
            {"deformationDist", feel["deadZone"].Number({0, 10}, 0.1f)},
            {"xSize", 30},
            {"ySize", 1},
            {"zSize", 40},
            {"gridResolution", 0.5},
            {"uniformScale", feel["tightness"].Number({0.3f, 3}, 1)},
            {"verticalDamping", 1},
            {"isShapeMemorySupported", false}};
}

Json TouchSettings(const Recipe& trigger) {
    constexpr Range DECIBELS{-80, 10};
    // Indexed by the place of the chosen word in the list given to `Choice` below, so the two must
    // keep the same order and length: "none" is at 1 and gives 0, "light" is at 2 and gives 103.
    constexpr int VIBRATION_TYPES[]{106, 0, 103, 104, 105};
    const Recipe equaliser = trigger["equaliser"];
    return {{"soundBank", trigger["bank"].Text()},
            {"musicSettings",
             {{"low", equaliser["low"].Integer(DECIBELS, 0)},
              {"mid", equaliser["mid"].Integer(DECIBELS, 0)},
              {"high", equaliser["high"].Integer(DECIBELS, 0)}}},
            {"vibrationType",
             VIBRATION_TYPES[trigger["vibration"].Choice({"tick", "none", "light", "medium", "heavy"}, 0)]}};
}

}  // namespace Bake
