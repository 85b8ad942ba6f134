#pragma once

#include "screens/settings/SliderSwitch.h"

namespace Brenquil::Controller {

/// A switch that raises `ChangeState` only for what a person does: a tap, or the start of a drag.
class SliderSettingsContoller final : public SliderSwitch {
    bool StandsAtOn() const override { return slider->Value() > MIDDLE; }

    void OnEnable() override {
        SliderSwitch::OnEnable();
        slider->onBeginDrag.Add(this, [this] {
            ReadState();
            ChangeState.Raise(!IsOn());
        });
    }

    void OnDisable() override {
        SliderSwitch::OnDisable();
        slider->onBeginDrag.Remove(this);
    }

    void OnHandleClick() override {
        SliderSwitch::OnHandleClick();
        ChangeState.Raise(IsOn());
    }
};

}  // namespace Brenquil::Controller
