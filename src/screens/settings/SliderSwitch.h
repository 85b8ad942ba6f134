#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

/// A slider used as an on/off switch: what the two kinds of switch have in common.
class SliderSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;         ///< Optional.
    Engine::Ref<Engine::Image> background;  ///< Optional.
    Engine::Color majorColor = Engine::WHITE;
    Engine::Color minorColor = Engine::WHITE;
    /// Flips the switch. When there is none, one is added to the slider's handle.
    Engine::Ref<Engine::Button> handle;

    Engine::Event<bool> ChangeState;

    bool IsOn() const { return isOn; }
    void SetSliderState(bool on);

protected:
    static constexpr float MIDDLE = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether `SetSliderState` takes the slider to stand at "on" already.
    virtual bool StandsAtOn() const = 0;
    virtual void OnSliderValueChanged() { ReadState(); }
    virtual void OnHandleClick() { SetSliderState(!isOn); }
    void ReadState();

private:
    bool isOn = false;
};
