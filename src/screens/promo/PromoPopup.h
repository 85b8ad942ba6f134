/*
 * Declares a promotion that waits for enough play time, appears once and closes on either button.
 * The timer and the shown flag live in the component, so each instance counts for itself.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticEvent.h"

class GUIManagerBase;
namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

/// Presents the partner's apps once per visit to the play scene, after half a minute of undisturbed play.
class PromoPopup final : public Engine::Component {
public:
    // Seconds of play; the timer has to exceed this, not just reach it.
    static constexpr float TIME_FOR_SHOW = 30;

    // Opened by the OK button, so it has to be set before the popup can appear.
    std::string url;
    Engine::Ref<Engine::Button> ok_button;
    Engine::Ref<Engine::Button> close_button;
    Engine::Ref<Engine::SceneObject> root;  ///< The visible part.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showWindowEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideWindowEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> goToPromoEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> skipPromoEvent;

    void GoToPromoApplication();
    void SkipPromoApplication();
    void Hide();

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FadeTo(float alpha);

    GUIManagerBase* guiManagerBase = nullptr;
    Platform::Device* device = nullptr;
    // Grows just while the play screen is active with no popup over it.
    float timer = 0;
    // Is not cleared by Hide, which keeps a dismissed promotion from coming back.
    bool wasShow = false;
    // The latest fade, kept so that the next one can stop it.
    Engine::Tween fade;
};
