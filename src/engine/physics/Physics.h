#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  ///< On the side that the ray came from.
};

/// The world of the enabled colliders. Main thread.
namespace Physics {

/// Stronger than the Earth's, since the things that fall are a few centimetres to the unit.
inline constexpr Vec3 GRAVITY{0, -25, 0};

/// The nearest hit on those layers, triggers included.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers);

/// For the frame loop: one step of `Time::FIXED_DELTA`.
void Step();
/// For the frame loop: shows each body this share of the way through its last step.
void Interpolate(float share);

}  // namespace Physics
}  // namespace Engine
