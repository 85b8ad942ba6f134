#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// An endless pulse.
class TweenScaler final : public Engine::Component {
public:
    bool isPlayOnAwake = false;
    Engine::Ref<Engine::Transform> targetTransform;  ///< Its own unless set.
    float scaleCoeff = 1.2f;
    float scaleDuration = 1;
    float delay = 0;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    Engine::Ease easeType = Engine::Ease::Linear;
    bool isUseCustomAnimationCurve = false;
    Engine::Curve curve;

    /// A pulse that is running starts over; forced, it is made anew from the present scale and settings.
    void ActivateScaler(bool isForceRestart);
    void DeactivateScaler();
    void Restart();

private:
    void Awake() override;

    Engine::Tween tweener;
};
