#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

class Rigidbody;

/// An enabled collider's presence in the world. The components hold the state; this carries it across each step.
class PhysicsBody {
public:
    explicit PhysicsBody(Collider& collider);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;

    bool IsDynamic() const;
    bool IsOn(LayerMask layers) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float distance);
    void Refit();

    void BeforeStep();
    void AfterStep();
    void Interpolate(float share);

private:
    /// Made on first use, so that a new collider's fields and scale can be set after it is added.
    btRigidBody& Native();
    btTransform Place() const;

    Collider& collider;
    Ref<Rigidbody> rigidbody;
    std::shared_ptr<PhysicsWorld> world;
    Vec3 centre{0};  ///< Of the shape, in the object's space.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> native;
};

}  // namespace Engine
