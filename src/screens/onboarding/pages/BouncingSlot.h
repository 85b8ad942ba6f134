#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticEvent.h"

namespace OnBoarding {

struct AnimationSettings {
    Engine::Curve appearingAnimationCurve;
    float timeToAppear = 0.4f;
    Engine::Curve bounceAnimationCurve;
    float timeToClickBounce = 0.1f;
    float clickBounceScaleMultiplier = 1.3f;
};

/// What tiles and pearls share: they pop in, and bounce at a tap that is not the end of a drag.
class BouncingSlot : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Button> button;
    AnimationSettings animationSettings;
    float startScale = 1;  ///< At rest.
    int orderNumber = 0;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> clickButtonEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> buttonNameParam;

    Engine::Event<int> OnSlotAppearingAnimationFinish;

    void AnimateAppearing();
    void AnimateBounce();
    void Button_OnClick();

protected:
    virtual std::string ButtonName() const = 0;
    virtual void OnTapped() {}

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isClickLocked = false;
    Engine::Tween clickBounceTweener;
};

}  // namespace OnBoarding
