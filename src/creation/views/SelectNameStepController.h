#pragma once

#include "creation/views/SlimeCreationBaseStep.h"
#include "engine/ui/InputField.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The last step. Each showing starts from the default name.
class SelectNameStepController final : public SlimeCreationBaseStep {
public:
    Engine::Ref<Engine::InputField> inputFieldTriggerName;
    Engine::Ref<Engine::Text> placeholder;

    void Clear() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSelected(const std::string& text);
    void OnNamed(const std::string& name);
};

}  // namespace Velmora::Scripts::SlimeCreation::View
