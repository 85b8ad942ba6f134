/*
 * Runs the hand's tutorial off two events: an applied step shows or ends it, and a change of the
 * slime's settings ends it. Start subscribes only if the tutorial has not been completed before,
 * so the other methods can count on tutorStep once an event arrives.
 */
#include "creation/tutorial/TutorialController.h"

#include "app/preferences/StatisticsManager.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void TutorialController::Start() {
    if (StatisticsManager::IsFingerSlimeCreationCompleted()) return;
    stepsController->StepAppliedEvent.Add(this, &TutorialController::OnStepApplied);
    SlimeCreationController::ChangeSlimeSettingsEvent.Add(this, &TutorialController::Complete);
    tutorStep = Instantiate(tutorStepPrefab, *stepsController->stepsRoot);
    tutorStep->Object().SetActive(false);
}

void TutorialController::OnDisable() {
    stepsController->StepAppliedEvent.Remove(this);
    SlimeCreationController::ChangeSlimeSettingsEvent.Remove(this);
}

void TutorialController::OnStepApplied(CreationState state) {
    // States are compared by their order: a later one than stepToShow ends the tutorial, an
    // earlier one leaves it waiting.
    if (state > stepToShow) return Complete();
    // A hand already on show is left alone, so its animation does not start twice.
    if (state < stepToShow || tutorStep->Object().ActiveSelf()) return;
    tutorStep->Object().SetActive(true);
    tutorStep->Init(stepsController->GetStepByState(state)->FirstIngredientTransform(),
                    stepsController->ringAnimationController->GetTransform());
}

void TutorialController::Complete() {
    StatisticsManager::SetIsFingerSlimeCreationCompleted(true);
    tutorStep->Object().SetActive(false);
    SetEnabled(false);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
