#pragma once

#include "engine/scene/SceneObject.h"
#include "play/glass/WetGlassFX.h"
#include "play/host/TriggerClearable.h"

/// Mists its glass when it appears and whenever the clear button is pressed.
class WetGlassFXManager final : public TriggerClearable {
public:
    Engine::Ref<WetGlassFX> wetGlassFx;

    void Reset() override { RefreshScratchCard(); }
    void RefreshScratchCard() { wetGlassFx->Reset(); }

private:
    void Awake() override { wetGlassFx->mainCamera = Object().GetInParent<Engine::Camera>(); }
    void OnEnable() override {
        TriggerClearable::OnEnable();
        Reset();
    }
};
