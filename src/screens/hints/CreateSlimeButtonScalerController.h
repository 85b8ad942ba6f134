#pragma once

#include "screens/widgets/TweenScaler.h"

namespace Tessavo::Time {
class TimeManager;
}

/// Makes the create button pulse after some time and a few toys, until it has been tapped once.
class CreateSlimeButtonScalerController final : public Engine::Component {
public:
    int countOfTriggerChangesToActivateTween = 3;
    float timeInMinutesToActivateTween = 1;

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool MayPulse() const;
    void OnTriggerSelected();
    void OnCreateButtonClick();

    const Tessavo::Time::TimeManager* timeManager = nullptr;
    Engine::Ref<TweenScaler> tweenScaler;
    bool isActivated = false;
    bool isTimeReached = false;
    int currentCountOfSwitches = 0;
};
