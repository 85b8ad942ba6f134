#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/analytics/AnalyticEvent.h"

/// An endless idle animation, which the link that the app was installed through can switch off.
class BaseAnimation : public Engine::Component {
public:
    bool playAnimation = true;
    /// Both optional.
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> animationOnboardingAnalyticEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> behaviour_id;

protected:
    void Awake() override;
    void OnDisable() override { animation.Kill(); }

    Engine::Tween animation;
};
