/*
 * Runs a step in a fixed order: every body hands its state to Bullet, Bullet moves them, every
 * body takes its result back, and only then do the trigger events go out, so listeners see the new
 * positions.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsBody.h"

namespace Engine {

btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

void PhysicsWorld::Step() {
    if (std::ranges::none_of(bodies, &PhysicsBody::IsDynamic)) return;
    for (PhysicsBody* body : bodies) body->BeforeStep();
    // With 0 substeps Bullet takes a single step of just this length, and does not divide the time
    // itself.
    dynamics.stepSimulation(Time::FIXED_DELTA, 0);
    for (PhysicsBody* body : bodies) body->AfterStep();
    ReportTriggerExits();
}

void PhysicsWorld::ReportTriggerExits() {
    std::swap(overlaps, previousOverlaps);
    overlaps.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
        auto* first = static_cast<Collider*>(contact.getBody0()->getUserPointer());
        auto* second = static_cast<Collider*>(contact.getBody1()->getUserPointer());
        // A manifold can outlast the touch while the bounding boxes still overlap, so only one
        // with contact points counts.
        if (contact.getNumContacts() > 0 && (first->isTrigger || second->isTrigger))
            overlaps.emplace_back(first, second);
    }
    for (const Overlap& overlap : previousOverlaps) {
        const auto& [first, second] = overlap;
        // An exit is a pair of the last step that this one lacks: of two pairs before and one of
        // them now, the other is reported, to both sides.
        if (!first || !second || std::ranges::count(overlaps, overlap)) continue;
        first->TriggerExited.Raise(*second);
        second->TriggerExited.Raise(*first);
    }
}

}  // namespace Engine
