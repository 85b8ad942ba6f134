#pragma once

#include "screens/settings/SettingsControls.h"

namespace Brenquil::Controller {

/// The settings, as a view that needs neither a window nor a tab round it.
class SettingsViewController final : public Engine::Component, public SettingsControls {
public:
    static inline Engine::Event<> OnBackButtonClick;

    Engine::Ref<Engine::Button> backButton;
    AnalyticEvent backButtonClick;

    void Activate() {
        CheckSliderValues();
        CheckVibro();
    }

private:
    void Inject(Engine::Container& container) override { Connect(container, this); }
    void OnEnable() override { Activate(); }

    void Awake() override {
        backButton->onClick.Add(this, [this] {
            OnBackButtonClick.Raise();
            SendAnalyticEventHelper::SendEvent(backButtonClick);
        });
    }
};

}  // namespace Brenquil::Controller
