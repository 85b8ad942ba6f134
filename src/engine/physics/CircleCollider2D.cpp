/*
 * Finds the disc under a point by measuring, in x and y alone, the distance to each enabled disc's
 * centre.
 */
#include "engine/physics/CircleCollider2D.h"

#include <limits>

namespace Engine {

CircleCollider2D* CircleCollider2D::OverlapPoint(Vec2 point, LayerMask layers) {
    CircleCollider2D* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (CircleCollider2D* disc : all) {
        if (!(MaskOf(disc->Object().layer) & layers)) continue;
        const Mat4& place = disc->GetTransform().LocalToWorld();
        const float distance = glm::distance(Vec2(place[3]), point);
        // The world length of the object's x axis scales the radius: 0.5 at a scale of 2 reaches 1
        // unit. In a tie, the disc enabled first wins.
        if (distance < nearestDistance && distance <= disc->radius * glm::length(Vec3(place[0]))) {
            nearest = disc;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Engine
