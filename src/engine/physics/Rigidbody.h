#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Lets physics move its object, which must have one enabled collider at a time. From the moment it wakes, the body
/// and not the transform says where the object is.
class Rigidbody final : public Component {
public:
    /// Units per second. Slow enough that no step carries a body through a wall two units thick.
    static constexpr float MAX_SPEED = 60;

    float mass = 1;
    float drag = 0;  ///< Each step divides the velocity by 1 + drag * seconds.
    float angularDrag = 1;
    bool useGravity = true;
    bool isKinematic = false;  ///< Follows its transform, and pushes without being pushed.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< Radians per second.

    Vec3 Position() const { return position; }
    /// Jumps there.
    void SetPosition(Vec3 value) {
        position = previousPosition = value;
        GetTransform().SetPosition(value);
    }

private:
    friend class PhysicsBody;

    void Awake() override {
        position = previousPosition = GetTransform().Position();
        rotation = previousRotation = GetTransform().Rotation();
    }

    Vec3 position{0}, previousPosition{0};
    Quat rotation{1, 0, 0, 0}, previousRotation{1, 0, 0, 0};
};

}  // namespace Engine
