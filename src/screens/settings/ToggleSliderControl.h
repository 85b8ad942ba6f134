#pragma once

#include "screens/settings/SliderSwitch.h"

namespace Tessavo::UI {

/// A switch that raises `ChangeState` whenever its slider moves, whoever moved it.
class ToggleSliderControl final : public SliderSwitch {
    bool StandsAtOn() const override { return slider->Value() >= MIDDLE; }

    void OnSliderValueChanged() override {
        ReadState();
        ChangeState.Raise(IsOn());
    }
};

}  // namespace Tessavo::UI
