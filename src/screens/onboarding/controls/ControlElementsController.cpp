/*
 * Wires the click up from the button through the panel to the controller's callback, and sends
 * each new step down to the dots and the button.
 */
#include "screens/onboarding/controls/ControlElementsController.h"

#include "screens/onboarding/paging/EventSenderThroghCanvases.h"

namespace OnBoarding {

void BottomControlPanel::Awake() {
    paginator = Engine::Instantiate(paginatorTemplate, paginatorParentRectTransform->Object());
    paginator->Init();
    buttonMorpher->OnButtonClick = {this, [this] { OnButtonClick(); }};
}

void BottomControlPanel::SwitchEventSendersState(bool enabled) {
    for (auto* sender : Object().GetAllInChildren<EventSenderThroghCanvases>()) sender->SetEnabled(enabled);
}

void ControlElementsController::OnEnable() {
    // The state is read at the click, so the callback gets the latest one.
    bottomControlPanel->OnButtonClick = {this, [this] { OnControllButtonClick(controlElementsState); }};
}

void ControlElementsController::ApplyNewStep(OnBoardingStep step, ControlElementsState state) {
    bottomControlPanel->ChangePaginatorState(step);
    // Pages that share a state leave the button alone, while the dots move regardless.
    if (std::exchange(controlElementsState, state) != state) bottomControlPanel->MorphButton(state, timeBetweenStates);
}

}  // namespace OnBoarding
