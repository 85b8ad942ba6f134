#pragma once

#include "creation/views/SlimeCreationBaseStep.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/settings/ToggleSliderControl.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The vibration step: a switch, and a slider with a notch for each pattern.
class SelectVibrationStepController final : public SlimeCreationBaseStep {
public:
    /// The slider runs from 1 to this.
    static constexpr int PATTERN_COUNT = 14;

    Engine::Ref<Engine::Slider> vibrationSlider;
    Engine::Ref<Tessavo::UI::ToggleSliderControl> toggleIsOnVibro;
    Engine::Ref<Engine::Text> vibroTypeLabel;
    AnalyticsEvent switchVibrationsClickEvent;
    IntParam enabledVibrationsValueParam;

    void Clear() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSliderChanged(float value);
    void OnSwitched(bool isOn);
    void ShowLabel();
};

}  // namespace Velmora::Scripts::SlimeCreation::View
