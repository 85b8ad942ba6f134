/*
 * Builds the slime of a new trigger: first a fresh deformer with its material and an empty
 * decorator, then the decorations, the background, the balls and the touch handling. The deformer
 * comes first because the next steps use it. The background plane is made once and reused, while
 * the decorator and the ball controller sit on the deformer's object and go with it.
 */
#include "play/slime/SlimeController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "play/balls/PhysicObjectsOnMeshController.h"
#include "play/slime/BackgroundForTransparentTriggers.h"
#include "play/slime/MeshDeformer.h"
#include "play/sound/TouchHandlerBase.h"

using namespace Engine;
using PhysicObjectsOnMesh::PhysicObjectsOnMeshController;
using Velmora::Scripts::Decoration::PieceDecorator;

namespace {

constexpr float BACKGROUND_DEPTH = 100;

}  // namespace

void SlimeController::InitWithTriggerSettings(const TriggerSettings& settings, const DecorationManager& decorations,
                                              const BallManager& balls) {
    decorationManager = &decorations;
    const auto& slime = *settings.InGameSettingsAs<TriggerInGameSettings3D>();
    SetupMeshDeformer(slime);
    AddDecoration(slime.decorationPresetIds);
    SetupBackground(slime);
    if (!slime.physicsObjectPresetIds.empty()) SetupPhycisObjects(slime, balls);
    touchHandlerBase->InitWithTriggerSettings(settings);
}

void SlimeController::SetupMeshDeformer(const TriggerInGameSettings3D& slime) {
    if (meshDeformer) {
        meshDeformer->Object().SetActive(false);  // Or the rays that place the new walls would meet its dents.
        Destroy(meshDeformer->Object());
    }
    meshDeformer = Instantiate(meshDeformerPrefab, Object());
    // This is the same test that decides on SetupPhycisObjects, so the deformer has a collider
    // exactly when balls are set up.
    meshDeformer->Init(slimeCamera.Get(), directionLight.Get(), slime.GetSlimeSettings(),
                       !slime.physicsObjectPresetIds.empty());
    meshDeformer->Object().Get<MeshRenderer>()->material = slime.slimeMaterial;
    pieceDecorator = meshDeformer->Object().Add<PieceDecorator>();
    pieceDecorator->Init(*meshDeformer, {});
}

void SlimeController::ReleaseMaterial() {
    // Before the first slime there is no deformer. Nothing has to be put back later, since the
    // next slime's deformer gets a material of its own.
    if (meshDeformer) meshDeformer->Object().Get<MeshRenderer>()->material = nullptr;
}

void SlimeController::AddDecoration(const std::vector<std::string>& presetIds) {
    // Before the first slime there is nothing to decorate, and the ids are dropped rather than
    // kept for later.
    if (!pieceDecorator) return;
    PieceDecorator::Presets presets;
    for (const std::string& presetId : presetIds) presets.push_back(decorationManager->GetPresetById(presetId));
    pieceDecorator->UpdateDecoration(presets);
}

void SlimeController::DeleteAllDecoration() {
    if (pieceDecorator) pieceDecorator->DeleteAllDecoration();
}

void SlimeController::SetupBackground(const TriggerInGameSettings3D& slime) {
    if (!currentBackground) {
        currentBackground = Instantiate(backgroundPrefab, Object());
        // Placing it once is enough, as each slime has the same default grid and so the same
        // centre.
        currentBackground->GetTransform().SetLocalPosition(meshDeformer->GetSlimeCenter() - UP * BACKGROUND_DEPTH);
    }
    // A null material hides the plane, which keeps its former material until a slime brings
    // another.
    currentBackground->Object().SetActive(slime.backgroundMaterial != nullptr);
    currentBackground->SetupBackgroundMaterial(slime.backgroundMaterial);
}

void SlimeController::SetupPhycisObjects(const TriggerInGameSettings3D& slime, const BallManager& balls) {
    PhysicObjectsOnMeshController::Settings setup{.slimeCamera = slimeCamera,
                                                  .meshDeformerBounds = meshDeformer->GetMeshDeformerBounds(),
                                                  .borderPrefab = balls.GetBorderPrefab(),
                                                  .meshDeformerSettings = meshDeformer->Settings().Tamed(),
                                                  .timeBetweenSpawnObjects = balls.GetTimeBetweenSpawnNewObject()};
    for (const std::string& presetId : slime.physicsObjectPresetIds) {
        // An unknown id costs only its own balls, and an id listed twice adds its preset twice.
        if (const auto* preset = balls.GetPresetById(presetId)) {
            setup.objectsList.push_back(*preset);
        } else {
            Log::Error("There is no ball preset named {}", presetId);
        }
    }
    meshDeformer->Object().Add<PhysicObjectsOnMeshController>().Init(setup);
}
