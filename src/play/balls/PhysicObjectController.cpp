/*
 * Takes one ball through being idle, held, dragged and thrown. A grab makes it heavy and swaps its
 * collider and layer; a drag only moves a target, which FixedUpdate chases by setting the
 * velocity; a release undoes the swap.
 */
#include "play/balls/PhysicObjectController.h"

#include "engine/core/RandomPick.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "play/touch/TouchInfo.h"

using namespace Engine;

namespace {

constexpr float TOUCHED_OBJECT_MASS_MULTIPLIER = 10;
constexpr float VELOSITY_SPEED_MULTIPLIER = 50;

}  // namespace

void PhysicObjectController::Awake() {
    sphereRb = Object().Get<Rigidbody>();
    mainCollider->isTrigger = true;
}

void PhysicObjectController::Init(float mass, float drag, int wallLayer) {
    SetSphereState(SphereState::Idle);
    Object().Get<MeshRenderer>()->material = Random::PickOr(settings.materials);
    sphereRb->mass = realMass = mass;
    sphereRb->drag = drag;
    mainCollider->TriggerExited.Add(this, [this, wallLayer](Collider& other) {
        if (other.Object().layer == wallLayer) Enter();
    });
}

void PhysicObjectController::SetSphereState(SphereState state) {
    // A repeated state ends here, so a drag of many moves is announced once.
    if (std::exchange(sphereState, state) == state) return;
    // Moving and Throwed change nothing here: the hold lasts from Touched until Idle.
    if (state == SphereState::Touched || state == SphereState::Idle) SetHeld(state == SphereState::Touched);
    OnSphereChangeState(*this, state);
}

void PhysicObjectController::SetHeld(bool held) {
    sphereRb->mass = held ? realMass * TOUCHED_OBJECT_MASS_MULTIPLIER : realMass;
    shover->SetEnabled(held);
    mainCollider->SetEnabled(!held);
    Object().layer = held ? SHOVER_COLLIDER_LAYER : MAIN_COLLIDER_LAYER;
}

void PhysicObjectController::SetTouchedState(Vec3 hitPosition, const TouchInfo& touch) {
    Enter();
    target = sphereRb->Position();
    offset = hitPosition - target;
    fingerId = touch.id;
    SetSphereState(SphereState::Touched);
}

void PhysicObjectController::MoveSphere(Vec3 position) {
    target = position - offset;
    SetSphereState(SphereState::Moving);
}

void PhysicObjectController::FixedUpdate() {
    if (sphereState != SphereState::Moving) return;
    sphereRb->velocity = (target - sphereRb->Position()) * VELOSITY_SPEED_MULTIPLIER;
}

void PhysicObjectController::ThrowSphere(Vec3 endPosition) {
    // Only the way from the last target counts. With the default settings, a flick of 2 units
    // along x gives (2, 0.6, 0) times 10, a velocity of (20, 6, 0).
    const Vec3 flick = endPosition - offset - target;
    Release((flick + UP * (settings.upVector * glm::length(flick))) * settings.throwPowerMultiplier);
}

void PhysicObjectController::Release(Vec3 velocity) {
    // Throwed lasts only within this call, yet it must be announced: the listener that keeps the
    // list of held balls drops the ball on it, not on Idle.
    SetSphereState(SphereState::Throwed);
    sphereRb->velocity = velocity;
    SetSphereState(SphereState::Idle);
}
