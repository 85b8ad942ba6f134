#pragma once

#include "engine/ui/Text.h"

class TriggerPreviewController;

/// Writes the previewed trigger's name on one line or two.
class TriggerNameSetter final : public Engine::Component {
public:
    struct Line {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::Text> slimeText;
        Engine::Ref<Engine::Text> backLabel;  ///< Optional: the same words, behind.
    };

    Line firstLine;
    Line secondLine;
    /// A longer name is broken at its first blank.
    int charactersCountToTransfer = 10;
    /// The scene's, unless set.
    Engine::Ref<TriggerPreviewController> triggerPreviewController;

    void SetName(const std::string& triggerId);

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
};
