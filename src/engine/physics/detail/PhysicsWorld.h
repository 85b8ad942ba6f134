/*
 * Holds the Bullet world that all bodies share, and converts vectors to and from Bullet's.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class Collider;
class PhysicsBody;

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// Shared by its bodies, and gone with the last of them.
class PhysicsWorld {
public:
    // Weak, so that it does not keep the world alive; once empty, the next body makes a new world.
    static inline std::weak_ptr<PhysicsWorld> current;

    void Step();

    // The order of these members matters: the dispatcher and the world take the addresses of those
    // above them, and destruction in reverse removes the world before its parts.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    // Not owned: each body adds itself when made and erases itself when destroyed.
    std::vector<PhysicsBody*> bodies;

private:
    using Overlap = std::pair<Ref<Collider>, Ref<Collider>>;

    static btDefaultCollisionConstructionInfo PoolSizes();
    void ReportTriggerExits();

    std::vector<Overlap> overlaps, previousOverlaps;
};

}  // namespace Engine
