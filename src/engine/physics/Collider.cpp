/*
 * Gives a collider a body of its own for as long as it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/PhysicsBody.h"

namespace Engine {

// Defined here, where `PhysicsBody` is complete, since `unique_ptr` must be able to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    body = std::make_unique<PhysicsBody>(*this);
}

void Collider::OnDisable() {
    body.reset();
}

void MeshCollider::Refit() {
    if (body) body->Refit();
}

}  // namespace Engine
