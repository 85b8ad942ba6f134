#pragma once

#include "engine/di/Container.h"
#include "platform/device/Device.h"
#include "screens/windows/BaseGUIControl.h"

namespace Engine {
class Button;
}

/// Offers a rewarded video before it plays.
class AdvertismentWarningPopup : public BaseGUIPopup {
public:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> playAdsButton;
    AnalyticEvent showAdsScreen;  ///< May be empty.

    /// Runs after either button. Without one, the popup closes itself.
    Engine::Callback<> OnAdvertisingPopupEnd;

    /// What the play button does, until the popup is hidden.
    void RegisterAdvertisementActions(Engine::Callback<> action) { showAdvertisementAction = std::move(action); }
    void CloseWindow() { NeedGUIHideWindow(this); }

    void Activate(bool isImmediately, Engine::Callback<> callback) override;
    void Deactivate(bool isImmediately, Engine::Callback<> callback) override;

protected:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayAdsButton_OnClick();
    void End();

    Engine::Callback<> showAdvertisementAction;
    Platform::Device* device = nullptr;
};
