#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticEvent.h"

namespace Engine {
class Button;
}

namespace Tessavo::Ads {

/// A window of the in-house video ad: simply switched on and off, with no manager.
class BaseAdsGUIWindow : public Engine::Component {
public:
    /// Run once, and then forgotten.
    Engine::Callback<> CloseButtonOnClick;

    // Each may be empty.
    Engine::Ref<Engine::Button> closeButton;
    std::shared_ptr<Analytics::AnalyticEvent> showWindowEvent;
    std::shared_ptr<Analytics::AnalyticEvent> hideWindowEvent;

    bool IsShown() const;
    virtual void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void CloseButton_OnClick() { CloseButtonOnClick.CallOnce(); }
};

/// Asks whether to give up the video and its reward.
class CloseVideoWarning final : public BaseAdsGUIWindow {
public:
    /// Each is run once, and then forgotten.
    Engine::Callback<> OnCloseVideoButtonClick;
    Engine::Callback<> OnContinueVideoButtonClick;

    Engine::Ref<Engine::Button> closeVideoButton;
    Engine::Ref<Engine::Button> continueVideoButton;

private:
    void Awake() override;
};

}  // namespace Tessavo::Ads
