/*
 * Carries a collider's state into Bullet before a step, and a dynamic body's results back after
 * it. The shape and the native body are made when a ray or a step first needs them, and keep the
 * sizes and scale of that moment. `AfterStep` relies on `BeforeStep` having made them.
 * `Interpolate` then writes only to the transform, so what is shown never feeds back into a
 * dynamic body's motion.
 */
#include "engine/physics/detail/PhysicsBody.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/DeformableShape.h"

namespace Engine {
namespace {

// A sphere scales by x alone. Bullet takes a box's half extents, so a size of 1 at a scale of 4
// becomes 2. The last cast is unchecked: a new kind of collider needs its own branch before it.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const Vec3 scale = glm::abs(collider.GetTransform().WorldScale());
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return std::make_unique<btSphereShape>(sphere->radius * scale.x);
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return std::make_unique<btBoxShape>(ToBullet(box->size * scale / 2.0f));
    }
    return std::make_unique<DeformableShape>(*static_cast<const MeshCollider&>(collider).mesh, scale);
}

btTransform Pose(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

// The divisor is at least `MAX_SPEED`, so a body at rest does not divide by zero: a speed of 30 is
// multiplied by 1, and 120 by 0.5.
Vec3 Limited(Vec3 velocity) {
    return velocity * (Rigidbody::MAX_SPEED / std::max(glm::length(velocity), Rigidbody::MAX_SPEED));
}

}  // namespace

// The rigidbody is looked up only here, so it must be on the object before the collider is
// enabled.
PhysicsBody::PhysicsBody(Collider& collider)
    : collider(collider), rigidbody(collider.Object().Get<Rigidbody>()), world(PhysicsWorld::current.lock()) {
    if (!world) {
        PhysicsWorld::current = world = std::make_shared<PhysicsWorld>();
        world->dynamics.setGravity({0, 0, 0});  // Applied with the drag, before each step.
    }
    world->bodies.push_back(this);
}

// Bullet holds a plain pointer to the native body, so it is taken out before the members are
// freed. They go in reverse order: native body, shape, and the share in the world last.
PhysicsBody::~PhysicsBody() {
    if (native) world->dynamics.removeRigidBody(native.get());
    std::erase(world->bodies, this);
}

bool PhysicsBody::IsDynamic() const {
    return rigidbody && !rigidbody->isKinematic;
}

bool PhysicsBody::IsOn(LayerMask layers) const {
    return MaskOf(collider.Object().layer) & layers;
}

btRigidBody& PhysicsBody::Native() {
    if (native) return *native;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) centre = box->center;
    shape = MakeShape(collider);
    // The mass only tells Bullet whether the body can move, 0 being static; `BeforeStep` sets the
    // real one.
    native = std::make_unique<btRigidBody>(IsDynamic() ? 1 : 0, nullptr, shape.get());
    native->setUserPointer(&collider);
    native->setWorldTransform(Place());
    // `Raycast` tests the body directly, so rays find it though it never joins the world, where
    // others would collide with it.
    if (collider.raysOnly) return *native;
    if (IsDynamic()) native->setActivationState(DISABLE_DEACTIVATION);  // The ground under it may move at any time.
    world->dynamics.addRigidBody(native.get());
    return *native;
}

// A dynamic body is placed from its rigidbody, because its transform may be showing a pose between
// two steps.
btTransform PhysicsBody::Place() const {
    if (IsDynamic()) return Pose(rigidbody->position, rigidbody->rotation);
    return Pose(collider.GetTransform().TransformPoint(centre), collider.GetTransform().Rotation());
}

std::optional<RaycastHit> PhysicsBody::Raycast(const Ray& ray, float distance) {
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.At(distance));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Comes before the test, since it makes the shape and sets the centre that `Place` reads.
    btRigidBody& body = Native();
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &body, shape.get(), Place(), result);
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit{&collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

void PhysicsBody::Refit() {
    // With no shape yet there is nothing to refit: it will be made from the vertices as they are
    // then.
    if (shape) static_cast<DeformableShape&>(*shape).Refit(*static_cast<MeshCollider&>(collider).mesh);
}

void PhysicsBody::BeforeStep() {
    btRigidBody& body = Native();
    body.setFriction(collider.material.friction);
    body.setRestitution(collider.material.bounciness);
    // The flag is cleared first, so that `isTrigger` can change between steps. A trigger still
    // gets contacts, which `ReportTriggerExits` needs, but no push from them.
    const int solid = body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(collider.isTrigger ? solid | btCollisionObject::CF_NO_CONTACT_RESPONSE : solid);
    if (IsDynamic()) {
        const Rigidbody& state = *rigidbody;
        // A mass of 0 would turn the body static.
        const float mass = std::max(state.mass, 1e-3f);
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        const Vec3 fall = state.useGravity ? Physics::GRAVITY * Time::FIXED_DELTA : Vec3(0);
        // Dividing, unlike subtracting, cannot reverse the motion however strong the drag: where
        // drag * seconds is 3, a quarter of the velocity is left. The limit comes last, so it
        // covers the fall too.
        body.setLinearVelocity(ToBullet(Limited((state.velocity + fall) / (1 + state.drag * Time::FIXED_DELTA))));
        body.setAngularVelocity(ToBullet(state.angularVelocity / (1 + state.angularDrag * Time::FIXED_DELTA)));
    }
    // Follows the mass, as Bullet works out the inertia in world space again here.
    body.setCenterOfMassTransform(Place());
}

void PhysicsBody::AfterStep() {
    if (!IsDynamic()) return;
    Rigidbody& state = *rigidbody;
    const btQuaternion turn = native->getOrientation();
    // The end of the last step becomes the start of this one, for `Interpolate` to blend from.
    state.previousPosition = std::exchange(state.position, FromBullet(native->getCenterOfMassPosition()));
    state.previousRotation = std::exchange(state.rotation, Quat(turn.w(), turn.x(), turn.y(), turn.z()));
    state.velocity = FromBullet(native->getLinearVelocity());
    state.angularVelocity = FromBullet(native->getAngularVelocity());
}

// Between x = 4 and x = 8, a share of 0.25 shows 5.
void PhysicsBody::Interpolate(float share) {
    if (!IsDynamic()) return;
    collider.GetTransform().SetPosition(glm::mix(rigidbody->previousPosition, rigidbody->position, share));
    collider.GetTransform().SetRotation(glm::slerp(rigidbody->previousRotation, rigidbody->rotation, share));
}

}  // namespace Engine
