/*
 * Builds rotations from angles or directions, and turns linear light into display values.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` zero or parallel to `forward` the cross product vanishes, so an axis well away
    // from z stands in: FORWARD when z is UP.
    if (x == Vec3(0)) x = glm::normalize(glm::cross(std::abs(z.y) < 0.9f ? UP : FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float LinearToGamma(float value) {
    if (value <= 0.0031308f) return 12.92f * glm::max(value, 0.0f);
    return value < 1 ? 1.055f * std::pow(value, 1 / 2.4f) - 0.055f : std::pow(value, 1 / 2.2f);
}

}  // namespace Engine
