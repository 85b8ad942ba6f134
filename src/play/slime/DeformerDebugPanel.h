#pragma once

#include "engine/scene/Component.h"
#include "play/slime/MeshDeformer.h"

/// Sliders for tuning a slime's feel while it runs. Added beside a deformer when debug values are switched on.
class DeformerDebugPanel final : public Engine::Component {
public:
    Engine::Ref<MeshDeformer> deformer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw();
    void DrawRows();

    bool isMaxSize = true;
};
