#pragma once

#include "content/settings/TriggerSettings.h"
#include "engine/core/Event.h"
#include "play/host/Background.h"
#include "play/slime/SlimeController.h"

/// Shows one trigger at a time, on its one picture object or its one slime, with the trigger's effect over it.
class TriggerLoaderBase : public Engine::Component {
public:
    enum class TriggerLoaderState { None, Trigger2D, Trigger3D };

    /// The hosts that hide their trigger hide it while a preview is shown.
    static inline Engine::Event<bool> OnTriggerPreviewChangeActivity;

    /// False for the preview's own host, which shows the previewed trigger.
    bool isHiddenByPreview = true;

    Engine::Ref<Engine::Camera> camera2D;
    Engine::Ref<Engine::SceneObject> triggers2DRoot;    ///< A canvas: holds the picture and canvas effects.
    Engine::Ref<Engine::SceneObject> triggers2DParent;  ///< Holds the other effects.
    Engine::Ref<Engine::SceneObject> triggers3DRoot;
    EffectsData effectsData;
    Engine::Template<Background> trigger2DSamplePrefab;
    Engine::Template<SlimeController> trigger3DSamplePrefab;

    /// Unless forced, the trigger that is already shown is left as it is.
    virtual void SetNewTrigger(const TriggerSettings& settings, bool isForcibly);

    TriggerLoaderState CurrentTriggerLoaderState() const { return triggerLoaderState; }
    TriggerBase& CurrentTrigger() const;
    Engine::Camera& CurrentCamera() const;

    void AddDecorationToSlime(const std::vector<std::string>& presetIds) { current3DTrigger->AddDecoration(presetIds); }
    void ClearAllDecoration() { current3DTrigger->DeleteAllDecoration(); }

protected:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override { OnTriggerPreviewChangeActivity.Remove(this); }

private:
    void SetCurrentTriggerLoaderState(TriggerLoaderState state);
    void Create2DTrigger();
    void Create3DTrigger();
    void Create2DEffects(EffectsData::EffectsType type);

    Engine::Ref<SlimeController> current3DTrigger;
    Engine::Ref<Background> current2DTrigger;
    Engine::Ref<Engine::SceneObject> effect2D;
    const Velmora::Scripts::Decoration::DecorationManager* decorationManager = nullptr;
    const PhysicObjectsOnMesh::PhysicObjectsOnMeshManager* physicObjectsOnMeshManager = nullptr;
    TriggerLoaderState triggerLoaderState = TriggerLoaderState::None;
};
