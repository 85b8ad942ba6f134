#pragma once

#include "creation/steps/RingAnimationController.h"
#include "creation/views/SlimeCreationBaseStep.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShareController;

namespace Velmora::Scripts::SlimeCreation::View {

/// Shows one step at a time, asks before leaving, and after the name saves the slime and offers to share it.
class StepsController final : public Engine::Component {
public:
    using CreationState = View::CreationState;

    struct Analytics {
        AnalyticsEvent startStepSlimeCreationEvent, showExitPopupEvent, hideExitPopupEvent, nextClickEvent,
            slimeCreationEnd;
        IntParam isInteractWithSlimeParam, countCreatedSlimesInSessionParam, countCreatedSlimesAllParam;
        TextParam stepNameAnalyticsParam, slimeCreationWindowNameParam;
        StepChoices choices;
    };

    /// With the new position in the order, when Next leads there.
    static inline Engine::Event<int> StepChangeEvent;
    Engine::Event<CreationState> StepAppliedEvent;

    Engine::Ref<RingAnimationController> ringAnimationController;
    Engine::Ref<Engine::SceneObject> stepsRoot;
    std::vector<Engine::Template<SlimeCreationBaseStep>> stepPrefabs;
    /// It ends with the name.
    std::vector<CreationState> stepsOrderList;
    Engine::Ref<Engine::Button> nextToButton, clearButton, exitButton, applyExitButton, cancelExitButton;
    Engine::Ref<Engine::SceneObject> tabsContainer, popupExitWindow;
    Engine::Ref<Engine::SceneObject> controls;  ///< All of the above, which make way for the share screen.
    Engine::Ref<Engine::Text> headerText;
    Analytics analytics;

    CreationState State() const { return state; }
    CreationState GetStateByIndex(int stateIndex) const;
    /// Null when there is no view for it.
    SlimeCreationBaseStep* GetStepByState(CreationState wanted) const;
    /// By its position in the order.
    void SelectStep(int step);

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void Start() override;

    void SetActiveStep(CreationState nextState);
    void Next_OnClick();
    void Clear_OnClick();
    void Exit_OnClick();
    void Apply_Exit_OnClick();
    void Cancel_Exit_OnClick();
    void StepDone() { ringAnimationController->PlayAnimation(); }
    void Finish();
    static void Leave();

    SlimeCreationController* slimeCreationController = nullptr;
    ShareController* shareController = nullptr;
    std::vector<Engine::Ref<SlimeCreationBaseStep>> steps;
    CreationState state{};
    int stepNumber = 0;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
