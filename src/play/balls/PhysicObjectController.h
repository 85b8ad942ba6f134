#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
class Material;
}
class TouchInfo;

enum class SphereState { None, Idle, Touched, Moving, Throwed };

/// One loose ball, which can be grabbed, dragged and thrown. Its object also has a rigid body and a mesh renderer.
class PhysicObjectController final : public Engine::Component {
public:
    struct Settings {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        float throwPowerMultiplier = 10;
        float upVector = 0.3f;  ///< The share of a throw that lifts the ball.
    };

    static constexpr int MAIN_COLLIDER_LAYER = 17;
    static constexpr int SHOVER_COLLIDER_LAYER = 18;  ///< A held ball is here, out of other fingers' reach.

    Engine::Callback<PhysicObjectController&, SphereState> OnSphereChangeState;
    Settings settings;
    Engine::Ref<Engine::Collider> mainCollider;
    /// Stands in for the main collider while the ball is held.
    Engine::Ref<Engine::SphereCollider> shover;

    /// The ball passes through everything until it has come out of a wall on `wallLayer`.
    void Init(float mass, float drag, int wallLayer);
    bool HasEntered() const { return !mainCollider->isTrigger; }
    void Enter() { mainCollider->isTrigger = false; }

    void SetTouchedState(Engine::Vec3 hitPosition, const TouchInfo& touch);
    void MoveSphere(Engine::Vec3 position);
    void ThrowSphere(Engine::Vec3 endPosition);
    /// Lets go without a throw.
    void Drop() { Release(Engine::Vec3(0)); }
    void AddForce(float speed) { sphereRb->velocity = {speed, 0, 0}; }

    float GetHeight() const { return shover->radius * GetTransform().WorldScale().x; }
    int FingerID() const { return fingerId; }
    SphereState GetSphereState() const { return sphereState; }
    Engine::Rigidbody& SphereRb() const { return *sphereRb; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void SetSphereState(SphereState state);
    void SetHeld(bool held);
    void Release(Engine::Vec3 velocity);

    Engine::Ref<Engine::Rigidbody> sphereRb;
    SphereState sphereState = SphereState::None;
    Engine::Vec3 target{0};  ///< Where the finger wants the ball's centre.
    Engine::Vec3 offset{0};  ///< From the centre to where it was grabbed.
    float realMass = 1;
    int fingerId = -1;
};
