/*
 * Drives the creation screen from the first step to the saved slime. `Awake` builds all the steps
 * hidden, and `SetActiveStep` shows one at a time, in the order of `stepsOrderList`. Next moves on
 * by index until the name step, where `Finish` saves the slime, offers sharing and leaves. The
 * analytics parameters are shared by all steps, so events about a step must be sent before the
 * next one resets them.
 */
#include "creation/steps/StepsController.h"

#include "app/preferences/StatisticsManager.h"
#include "app/state/AppStateHandler.h"
#include "app/state/GameConstants.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Scenes.h"
#include "play/touch/TouchInGameDetector.h"
#include "screens/popups/NativePopupController.h"
#include "social/sharing/ShareController.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void StepsController::Inject(Container& container) {
    slimeCreationController = &container.Get<SlimeCreationController>();
    shareController = &container.Get<ShareController>();
}

void StepsController::Awake() {
    for (const auto& prefab : stepPrefabs) {
        const BuildScope scope;
        SlimeCreationBaseStep& step = prefab(*stepsRoot);
        // Hidden until `SetActiveStep` picks it.
        step.Object().SetActive(false);
        step.StepDone = {this, &StepsController::StepDone};
        steps.emplace_back(step);
    }
    nextToButton->onClick.Add(this, &StepsController::Next_OnClick);
    clearButton->onClick.Add(this, &StepsController::Clear_OnClick);
    exitButton->onClick.Add(this, &StepsController::Exit_OnClick);
    cancelExitButton->onClick.Add(this, &StepsController::Cancel_Exit_OnClick);
    applyExitButton->onClick.Add(this, &StepsController::Apply_Exit_OnClick);
    // Stays at 1 however often the slime is touched, until the next step sets it back to 0.
    Touches::TouchInGameDetector::InGameSurfaceTouchedEvent.Add(
        this, [this] { analytics.isInteractWithSlimeParam->Value = 1; });
}

void StepsController::Start() {
    AppStateHandler::SetNewState(AppState::SlimeCreation);
    SelectStep(0);
}

CreationState StepsController::GetStateByIndex(int stateIndex) const {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends of
    // the list.
    if (size_t(stateIndex) < stepsOrderList.size()) return stepsOrderList[stateIndex];
    Log::Error("Step index is out of range");
    return CreationState::SelectMaterial;
}

SlimeCreationBaseStep* StepsController::GetStepByState(CreationState wanted) const {
    for (const auto& step : steps) {
        if (step->state == wanted) return step.Get();
    }
    Log::Error("Step {} doesn't exist", NameOf(wanted));
    return nullptr;
}

void StepsController::SelectStep(int step) {
    stepNumber = step;
    SetActiveStep(GetStateByIndex(step));
}

void StepsController::SetActiveStep(CreationState nextState) {
    state = nextState;
    // These are set before the start event below is sent, so that it does not carry the previous
    // step's values.
    analytics.stepNameAnalyticsParam->Value = NameOf(state);
    analytics.isInteractWithSlimeParam->Value = 0;
    analytics.choices.Reset();

    // Hides every step first, so the one being left needs no tracking. If the wanted step does not
    // exist, the screen stays without one and no start event is sent.
    for (const auto& step : steps) step->Object().SetActive(false);
    SlimeCreationBaseStep* view = GetStepByState(state);
    if (!view) return;
    view->Object().SetActive(true);
    analytics.startStepSlimeCreationEvent->SendEvent();
    analytics.slimeCreationWindowNameParam->Value = "SlimeCreation_" + NameOf(state);

    clearButton->Object().SetActive(state != CreationState::SelectMaterial);
    tabsContainer->SetActive(state != CreationState::SelectMaterial && state != CreationState::EnterName);
    headerText->SetTerm(view->stepName);
    StepAppliedEvent.Raise(state);
}

void StepsController::Next_OnClick() {
    // Has to go before `SelectStep`, which overwrites the step's name and choices.
    analytics.nextClickEvent->SendEventImmediately();
    // The name step ends creation wherever it stands in the order, so Next cannot reach a step
    // placed after it.
    if (state == CreationState::EnterName) return Finish();
    SelectStep(stepNumber + 1);
    // Carries the new index and comes after `StepAppliedEvent`, which `SelectStep` has already
    // raised.
    StepChangeEvent.Raise(stepNumber);
}

void StepsController::Clear_OnClick() {
    if (SlimeCreationBaseStep* view = GetStepByState(state)) view->Clear();
}

void StepsController::Exit_OnClick() {
    popupExitWindow->SetActive(true);
    analytics.showExitPopupEvent->SendEvent();
}

void StepsController::Apply_Exit_OnClick() {
    analytics.hideExitPopupEvent->SendEvent();
    Leave();
}

void StepsController::Cancel_Exit_OnClick() {
    analytics.hideExitPopupEvent->SendEvent();
    popupExitWindow->SetActive(false);
}

void StepsController::Finish() {
    // Keeps a second tap from saving again while the first save or the sharing is under way.
    nextToButton->SetInteractable(false);
    if (const auto saved = slimeCreationController->SaveNewTrigger(); !saved) {
        nextToButton->SetInteractable(true);  // Once there is room, Next tries again.
        return NativePopupController::ShowNotSaved("Slime creation/not_saved_title", saved);
    }
    // Read after the save, so both counts include the new slime.
    analytics.countCreatedSlimesInSessionParam->Value = StatisticsManager::CountCreatedSlimesInSession;
    analytics.countCreatedSlimesAllParam->Value = StatisticsManager::CountCreatedSlimesAll();
    analytics.slimeCreationEnd->SendEvent();
    controls->SetActive(false);
    // `Leave` is handed over as the callback, so the scene does not change here.
    shareController->StartSharing(ShareInGameTarget::SlimeCreation, {this, &StepsController::Leave});
}

/// The entry scene passes on to wherever the user was before creation.
void StepsController::Leave() {
    Scenes::Load(GameConstants::PRIVACY_POLICY_SCENE);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
