/*
 * Creates one picture object and one slime at injection, both inactive, and switches between them
 * as triggers come in. SetNewTrigger removes the old effect, picks the kind, fills that object,
 * strips the other of its pictures and adds the new effect. The state that it sets on the way
 * decides what the accessors return and what a preview hides.
 */
#include "play/host/TriggerLoaderBase.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

template <class Trigger>
Trigger& CreateInactive(const Template<Trigger>& prefab, SceneObject& parent) {
    // The scope lasts until the return, so it covers both the creation and the switch to inactive.
    const BuildScope scope;
    Trigger& trigger = prefab(parent);
    trigger.Object().SetActive(false);
    return trigger;
}

}  // namespace

void TriggerLoaderBase::Inject(Container& container) {
    decorationManager = &container.Get<Velmora::Scripts::Decoration::DecorationManager>();
    physicObjectsOnMeshManager = &container.Get<PhysicObjectsOnMesh::PhysicObjectsOnMeshManager>();
    Create2DTrigger();
    Create3DTrigger();
}

void TriggerLoaderBase::Create2DTrigger() {
    current2DTrigger = CreateInactive(trigger2DSamplePrefab, *triggers2DRoot);
}

void TriggerLoaderBase::Create3DTrigger() {
    current3DTrigger = CreateInactive(trigger3DSamplePrefab, *triggers3DRoot);
}

void TriggerLoaderBase::OnEnable() {
    if (!isHiddenByPreview) return;
    OnTriggerPreviewChangeActivity.Add(this, [this](bool previewing) {
        // Before the first trigger, CurrentTrigger() gives the picture object, and the end of a
        // preview would switch it on with nothing to show.
        if (triggerLoaderState != TriggerLoaderState::None) CurrentTrigger().Object().SetActive(!previewing);
    });
}

void TriggerLoaderBase::SetNewTrigger(const TriggerSettings& settings, bool isForcibly) {
    // Compares with the shown side only. After picture A and slime B, the hidden picture still has
    // A's id, but a new request for A is compared with B and loads it again. It has to, since A's
    // sprite was cleared for B.
    if (!isForcibly && triggerLoaderState != TriggerLoaderState::None && CurrentTrigger().id == settings.id) return;
    if (effect2D) {
        effect2D->SetActive(false);  // It would be drawn once more, over the new trigger.
        Destroy(*std::exchange(effect2D, nullptr));
    }

    if (settings.InGameSettingsAs<TriggerInGameSettings2D>()) {
        SetCurrentTriggerLoaderState(TriggerLoaderState::Trigger2D);
        current2DTrigger->InitWithTriggerSettings(settings);
        current3DTrigger->ReleaseMaterial();
    } else {
        SetCurrentTriggerLoaderState(TriggerLoaderState::Trigger3D);
        current3DTrigger->InitWithTriggerSettings(settings, *decorationManager, *physicObjectsOnMeshManager);
        current2DTrigger->backgroundImage->SetSprite(nullptr);
    }
    // Must follow the state change, or the id would land on the trigger that was shown before.
    CurrentTrigger().id = settings.id;
    Create2DEffects(settings.inGameSettings->effectType);
}

void TriggerLoaderBase::SetCurrentTriggerLoaderState(TriggerLoaderState state) {
    if (std::exchange(triggerLoaderState, state) == state) return;
    current2DTrigger->Object().SetActive(state == TriggerLoaderState::Trigger2D);
    current3DTrigger->Object().SetActive(state == TriggerLoaderState::Trigger3D);
    camera2D->SetEnabled(state == TriggerLoaderState::Trigger2D);
}

void TriggerLoaderBase::Create2DEffects(EffectsData::EffectsType type) {
    if (type == EffectsData::EffectsType::None) return;
    const auto effect = effectsData.EffectPrefabForEffectType(type);
    // The trigger stays on show without an effect, and effect2D stays null.
    if (!effect.prefab) return Log::Error("Not set link for effect prefab ");
    effect2D = Instantiate(effect.prefab, effect.is2DCanvasEffect ? *triggers2DRoot : *triggers2DParent);
}

TriggerBase& TriggerLoaderBase::CurrentTrigger() const {
    if (triggerLoaderState == TriggerLoaderState::Trigger3D) return *current3DTrigger;
    return *current2DTrigger;
}

Camera& TriggerLoaderBase::CurrentCamera() const {
    return triggerLoaderState == TriggerLoaderState::Trigger3D ? *current3DTrigger->slimeCamera : *camera2D;
}
