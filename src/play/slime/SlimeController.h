#pragma once

#include "content/settings/TriggerSettings.h"
#include "play/balls/PhysicObjectsOnMeshManager.h"
#include "play/decoration/DecorationManager.h"
#include "play/decoration/PieceDecorator.h"
#include "play/host/TriggerBase.h"

namespace Engine {
class Camera;
class Light;
}  // namespace Engine
class BackgroundForTransparentTriggers;

/// The trigger object of a slime. Each slime gets a new deformer, which takes its decorations and balls with it.
class SlimeController final : public TriggerBase {
public:
    using DecorationManager = Velmora::Scripts::Decoration::DecorationManager;
    using BallManager = PhysicObjectsOnMesh::PhysicObjectsOnMeshManager;

    Engine::Template<MeshDeformer> meshDeformerPrefab;
    Engine::Template<BackgroundForTransparentTriggers> backgroundPrefab;
    Engine::Ref<Engine::Camera> slimeCamera;
    Engine::Ref<Engine::Light> directionLight;

    /// The settings are those of a slime.
    void InitWithTriggerSettings(const TriggerSettings& settings, const DecorationManager& decorations,
                                 const BallManager& balls);

    /// Lets go of the slime's pictures, while it is hidden and until it is next initialised.
    void ReleaseMaterial();

    /// On top of the present ones. Unknown ids are skipped.
    void AddDecoration(const std::vector<std::string>& presetIds);
    void DeleteAllDecoration();

private:
    void SetupMeshDeformer(const TriggerInGameSettings3D& slime);
    void SetupBackground(const TriggerInGameSettings3D& slime);
    void SetupPhycisObjects(const TriggerInGameSettings3D& slime, const BallManager& balls);

    const DecorationManager* decorationManager = nullptr;
    Engine::Ref<MeshDeformer> meshDeformer;
    Engine::Ref<Velmora::Scripts::Decoration::PieceDecorator> pieceDecorator;
    Engine::Ref<BackgroundForTransparentTriggers> currentBackground;
};
