/*
 * Keeps the bar of tabs and the current step in agreement, both ways: a tapped tab selects its
 * step, and StepChangeEvent lights the tab of the new step.
 */
#include "creation/steps/TabsController.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void TabsController::Awake() {
    StepsController::StepChangeEvent.Add(this, &TabsController::Highlight);
    // Steps count from 1 here, so tabs[0] asks for step 1.
    for (int step = 1; const auto& tab : tabs) {
        tab->onValueChanged.Add(this, [this, step = step++](bool isOn) {
            if (isOn && !isHighlighting) Tab_OnClick(step);
        });
    }
}

void TabsController::Tab_OnClick(int step) {
    tabNameParam->Value = "Slime creation_" + NameOf(stepsController->GetStateByIndex(step)) + "Tab";
    tabButtonClickEvent->SendEventImmediately();
    stepsController->SelectStep(step);
}

void TabsController::Highlight(int step) {
    // Step 0 gives -1, which as a size_t is huge, so one test covers both ends.
    if (size_t(step - 1) >= tabs.size()) return;
    isHighlighting = true;
    tabs[step - 1]->SetIsOn(true);
    isHighlighting = false;
}

}  // namespace Velmora::Scripts::SlimeCreation::View
