#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/render/MeshSmoother.h"
#include "play/slime/MeshDeformerBase.h"
#include "play/slime/NoiseCentre.h"
#include "play/slime/SpringField.h"
#include "play/touch/TouchManager.h"

namespace Engine {
class Light;
}

/// The slime's surface: fingers and a little noise push its vertices, and springs draw them back.
class MeshDeformer final : public MeshDeformerBase {
public:
    enum class Algorithms { Laplacian, Humphrey };

    Engine::PhysicsMaterial physicsMaterial;
    /// A flat collider below the deformer in the tree, alone on its layer, where touches land.
    Engine::Ref<Engine::SceneObject> flatTouchHandler;
    /// Only what is drawn is smoothed, never the simulation.
    Algorithms selectedAlgorithm = Algorithms::Laplacian;
    int meshSmoothTimes = 0;

    /// `slimeSettings` is read afresh at every use, so a change to it is felt at once.
    /// A slime that carries balls is solid, is seen in perspective and has shadows.
    void Init(Engine::Camera* camera, Engine::Light* light, std::shared_ptr<SlimeSettings> slimeSettings,
              bool isNeedPhysicsRepresentation);

    /// Both are points in world space. The push shows from the next frame on.
    void AddDeformingForce(Engine::Vec3 appliedPoint, Engine::Vec3 forceVector);
    void RaiseUpdateVerticesEvent() const;

    MeshDeformerSettings& Settings() const { return settings->meshDeformerSettings; }
    const std::vector<Engine::Vec3>& DisplacedVertices() const { return displacedVertices; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void ApplyShapeMemory();
    void ProcessTouch(TouchInfo& touch);
    void PushAlongTrail(Engine::Vec3 from, Engine::Vec3 to, float spacing, Engine::Vec3 force);
    void ApplyPendingPushes();
    void PushNoise(const DeformerValues& values);
    void RewriteMesh();

    std::shared_ptr<SlimeSettings> settings;
    SpringField springs;
    std::vector<SpringField::Push> pendingPushes;
    std::vector<Engine::Vec3> displacedVertices;
    std::vector<NoiseCentre> noiseCentres;
    /// By finger id: where its last push was, in world space.
    std::array<std::optional<Engine::Vec3>, TouchManager::MAX_TOUCHES> prevForcePoints;
    Engine::MeshSmoother smoother;
    Engine::Ref<Engine::MeshCollider> meshCollider;
};
