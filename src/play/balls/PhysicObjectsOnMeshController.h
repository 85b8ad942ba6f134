#pragma once

#include <optional>

#include "content/settings/MeshDeformerSettings.h"
#include "play/balls/PhysicObjectController.h"
#include "play/balls/PhysicObjectsOnMeshManager.h"
#include "play/slime/MeshCreator.h"

namespace Engine {
class Camera;
}

namespace PhysicObjectsOnMesh {

/// Throws a slime's balls in, keeps them in play and hands them to fingers. It sits on the deformer's object.
class PhysicObjectsOnMeshController final : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Engine::Camera> slimeCamera;
        MeshDeformerBounds meshDeformerBounds;
        Engine::Template<Engine::SceneObject> borderPrefab;
        DeformerValues meshDeformerSettings;
        std::vector<PhysicObjectOnMeshPreset> objectsList;
        float timeBetweenSpawnObjects = 0;
    };

    void Init(const Settings& settings);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    Engine::Routine Spawn(PhysicObjectOnMeshPreset preset, float interval);
    void SpawnBall(const PhysicObjectOnMeshPreset& preset);
    void KeepInPlay(PhysicObjectController& ball) const;

    void ProcessSphereStartClick(TouchInfo& touch);
    void ProcessMoveSphere(TouchInfo& touch);
    void ProcessSphereEndClick(TouchInfo& touch);
    PhysicObjectController* HeldBy(const TouchInfo& touch) const;
    /// Where that finger would hold the ball; nothing when it is off the slime.
    std::optional<Engine::Vec3> HoldPoint(const TouchInfo& touch, const PhysicObjectController& ball) const;

    Engine::Ref<Engine::Camera> slimeCamera;
    MeshDeformerBounds playArea;
    int borderLayer = 0;
    std::vector<Engine::Ref<PhysicObjectController>> balls;
    std::vector<Engine::Ref<PhysicObjectController>> touchedSpheres;
};

}  // namespace PhysicObjectsOnMesh
