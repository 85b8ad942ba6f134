/*
 * Passes rays, steps and interpolation on to the bodies of the current world; while there is none,
 * a ray hits nothing and the rest does nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/PhysicsBody.h"

namespace Engine::Physics {
namespace {

constexpr float RAY_LENGTH = 500;  // Further than any camera sees.

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    const auto world = PhysicsWorld::current.lock();
    if (!world) return nearest;
    for (PhysicsBody* body : world->bodies) {
        if (!body->IsOn(layers)) continue;
        // Once a hit is 12 units away, later bodies are tested with a reach of 12, so what they
        // report can replace it without a comparison.
        const float reach = nearest ? glm::distance(ray.origin, nearest->point) : RAY_LENGTH;
        if (const auto hit = body->Raycast(ray, reach)) nearest = hit;
    }
    return nearest;
}

void Step() {
    if (const auto world = PhysicsWorld::current.lock()) world->Step();
}

void Interpolate(float share) {
    if (const auto world = PhysicsWorld::current.lock()) {
        for (PhysicsBody* body : world->bodies) body->Interpolate(share);
    }
}

}  // namespace Engine::Physics
