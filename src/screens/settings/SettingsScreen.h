/*
 * Adapts the shared settings controls to a window: services are connected on injection, and the
 * controls are refreshed whenever the screen is activated.
 */
#pragma once

#include "screens/settings/SettingsControls.h"
#include "screens/windows/BaseGUIControl.h"

/// The settings, as a screen of the play scene.
class SettingsScreen final : public BaseGUIScreen, public SettingsControls {
public:
    // Static, so a listener can subscribe without having the screen at hand.
    static inline Engine::Event<> OnbackButtonClick;

    Engine::Ref<Engine::Button> backButton;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> backButtonClick;

    void Activate(bool isImmediately, Engine::Callback<> callback) override {
        BaseGUIScreen::Activate(isImmediately, std::move(callback));
        // Read on each activation, not just once, because another settings view may have changed
        // the values since.
        CheckSliderValues();
        CheckVibro();
    }

private:
    void Inject(Engine::Container& container) override { Connect(container, this); }
    void Awake() override { backButton->onClick.Add(this, &SettingsScreen::BackButton_OnClick); }

    void BackButton_OnClick() {
        // Listeners hear of the press before the window is asked to hide, and analytics comes
        // last.
        OnbackButtonClick.Raise();
        NeedGUIHideWindow(this);
        backButtonClick->SendEvent();
    }
};
