#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Scripts::Settings::Trigger::TriggerInGameSettings {

/// The numbers that give a slime its feel.
struct DeformerValues {
    float force = 900;
    float forceOffset = 0.5f;  ///< How far above the touched point a push is applied.
    float springForce = 30;
    float damping = 3;                ///< Per second.
    float lerpDist = 2;               ///< The spacing of the pushes that a moving finger trails.
    int disturbancePointsNumber = 5;  ///< Noise centres that make the idle surface breathe.
    float deformationDist = 0.5f;     ///< Shallower dents are not pulled back.
    int xSize = 33;
    int ySize = 1;
    int zSize = 66;
    float gridResolution = 0.5f;
    float uniformScale = 1;
    float verticalDamping = 1;  ///< Only carried by saved slimes.

    /// The same values with whatever is not finite, or too wild to simulate, brought into range.
    DeformerValues Tamed() const;

    bool operator==(const DeformerValues&) const = default;
};

/// A slime's feel and, with shape memory, its rest shape. Also a record of the player profile.
struct MeshDeformerSettings : DeformerValues {
    /// Every slime's grid, in cells, whatever the sizes above say.
    static constexpr int GRID_COLUMNS = 30, GRID_ROWS = 40;
    /// A remembered shape moves each of the grid's vertices.
    static constexpr size_t GRID_VERTICES = (GRID_COLUMNS + 1) * (GRID_ROWS + 1);
    static constexpr size_t GRID_CORNERS = 6 * GRID_COLUMNS * GRID_ROWS;

    bool isShapeMemorySupported = false;
    std::vector<Engine::Vec3> displacedVertices;
    std::vector<int> triangles;

    /// Leaves the shape memory as it is.
    void UpdateValues(const DeformerValues& other) { DeformerValues::operator=(other); }
    /// Without the shape memory.
    MeshDeformerSettings Copy() const { return {DeformerValues(*this)}; }

    bool operator==(const MeshDeformerSettings&) const = default;
};

struct SlimeSettings {
    MeshDeformerSettings meshDeformerSettings;
};

}  // namespace Velmora::Scripts::Settings::Trigger::TriggerInGameSettings

using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::DeformerValues;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::MeshDeformerSettings;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::SlimeSettings;
