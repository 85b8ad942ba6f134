/*
 * Runs the onboarding pages, turning drags, swipes and button taps into page changes and keeping
 * the controls, backgrounds and window name in step. `Start` splits the content into pages and
 * links the controllers. During a drag the scroll controller moves the pages; on release it names
 * the page to settle on, and `SettleOn` passes a new one to `SetCurrentStep`, which switches the
 * old page off and the new one on. The button goes there too, except on the last page, where it
 * ends the onboarding.
 */
#include "screens/onboarding/OnBoardingMainController.h"

#include "app/preferences/StatisticsManager.h"
#include "app/state/AppStateHandler.h"
#include "app/state/GameConstants.h"
#include "engine/di/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "screens/onboarding/pages/DecorationsController.h"
#include "services/remoteconfig/RemoteConfigKeeper.h"

namespace OnBoarding {

using Engine::PointerEvent;

void OnBoardingMainController::Inject(Engine::Container& container) {
    // May be null, so `Start` checks it before use.
    remoteConfigKeeper = container.Find<Tessavo::RemoteConfig::RemoteConfigKeeper>();
}

void OnBoardingMainController::OnEnable() {
    dragEventTranslator->OnTouchBeginDrag.Add(this, &OnBoardingMainController::DragEventTranslator_OnTouchBeginDrag);
    dragEventTranslator->OnTouchDrag.Add(this, &OnBoardingMainController::DragEventTranslator_OnTouchDrag);
    dragEventTranslator->OnTouchEndDrag.Add(this, &OnBoardingMainController::DragEventTranslator_OnTouchEndDrag);
    dragEventTranslator->OnFastSwipe.Add(this, &OnBoardingMainController::DragEventTranslator_OnFastSwipe);
    // Pages are dragged with one finger, so multitouch is off while this component is enabled.
    // `OnDisable` turns it on again.
    Engine::Input::SetMultitouchEnabled(false);
}

void OnBoardingMainController::OnDisable() {
    dragEventTranslator->OnTouchBeginDrag.Remove(this);
    dragEventTranslator->OnTouchDrag.Remove(this);
    dragEventTranslator->OnTouchEndDrag.Remove(this);
    dragEventTranslator->OnFastSwipe.Remove(this);
    Engine::Input::SetMultitouchEnabled(true);
}

void OnBoardingMainController::Start() {
    // Without a finished fetch the sound flag keeps the value it had.
    if (remoteConfigKeeper && remoteConfigKeeper->IsFetchComplete()) {
        StatisticsManager::IsSoundForOnBoardingEnabled = remoteConfigKeeper->GetBoolValues(AB_TEST_KEY_FOR_SOUNDS);
    }
    AppStateHandler::SetNewState(AppState::OnBoarding);

    scrollContentController = Object().Get<ScrollContentController>();
    scrollContentController->OnNewPageReached = {this,
                                                 &OnBoardingMainController::ScrollContentController_OnNewPageReached};
    // The pages are cut before the first step is set, as `SetCurrentStep` looks its page up in
    // `PageInfos`.
    scrollContentController->BreakContentToPages(*backGroundImage, pages, guiCamera);

    controlElementsController = Object().Get<ControlElementsController>();
    controlElementsController->OnControllButtonClick = {
        this, &OnBoardingMainController::FlowController_OnControllButtonClick};
    BottomControlPanel& panel = *controlElementsController->bottomControlPanel;
    panel.Object().SetParent(controlElementsController->parentForBottomControls->Object());
    panel.GetRect().SetAnchoredPosition({0, 0});
    panel.SwitchEventSendersState(true);

    SetCurrentStep(0);
}

void OnBoardingMainController::SetCurrentStep(int index) {
    // Asking for the current page changes nothing here, not even the scroll position. Any other
    // index must lie within `PageInfos`.
    if (std::exchange(currentStep, index) == index) return;
    const StepInfo& page = scrollContentController->PageInfos()[index];
    scrollContentController->MovePages(index);
    // There may be no active step yet. The old page closes before `windowName` changes, so the old
    // name still stands while it does; index 2 then gives OnBoarding_2.
    if (activeStep) activeStep->DeactivatePage();
    windowName->Value = "OnBoarding_" + std::to_string(index);
    ScrollContentController_OnNewPageReached(page);
    activeStep = page.step;
    activeStep->ActivatePage();
    for (auto* background : backGroundImage->Object().GetAllInChildren<BackgroundController>()) {
        background->ApplyNewStep(activeStep->onBoardingStepType);
    }
}

void OnBoardingMainController::FinilizeOnBoarding() {
    StatisticsManager::SetIsOnBoardingCompleted(true);
    // The button leads here only from the last page, so that is the page still active.
    scrollContentController->PageInfos().back().step->DeactivatePage();
    Engine::Scenes::Load(GameConstants::PRIVACY_POLICY_SCENE);
}

void OnBoardingMainController::FlowController_OnControllButtonClick(ControlElementsState) {
    // The name is put in place before the click events go out.
    clickButtonNameParam->Value = "Next";
    SendAnalyticEventHelper::SendEventImmediately(clickButtonEvent);
    SendAnalyticEventHelper::SendEventImmediately(nextButtonClickEvent);
    // With 5 pages, a tap at step 3 goes to step 4, and a tap at step 4 finishes.
    currentStep + 1 == int(pages.size()) ? FinilizeOnBoarding() : SetCurrentStep(currentStep + 1);
}

void OnBoardingMainController::ScrollContentController_OnNewPageReached(const StepInfo& page) {
    // The scroll controller can call this during a drag, before `currentStep` changes, so only the
    // controls follow the page here.
    controlElementsController->ApplyNewStep(page.step->onBoardingStepType, page.step->controlElementsState);
}

void OnBoardingMainController::DragEventTranslator_OnTouchBeginDrag(const PointerEvent&) {
    scrollContentController->HandlePages(currentStep);
}

void OnBoardingMainController::DragEventTranslator_OnTouchDrag(const PointerEvent& pointer) {
    // Turns the pointer's pixels into canvas units, so the pages keep up with the finger when the
    // canvas is scaled.
    const Engine::Vec2 distance = pointer.delta * Engine::Canvas::PixelSize();
    scrollContentController->MovePages(distance.x, distance.y);
}

void OnBoardingMainController::DragEventTranslator_OnTouchEndDrag(const PointerEvent&) {
    SettleOn(scrollContentController->ReleasePages());
}

void OnBoardingMainController::DragEventTranslator_OnFastSwipe(SwipeDirections direction) {
    SettleOn(scrollContentController->ReleasePages(direction));
}

void OnBoardingMainController::SettleOn(const StepInfo& page) {
    if (page.index != currentStep) return SetCurrentStep(page.index);
    // A drag from page 2 that settles on page 2 again has still shifted the pages.
    // `SetCurrentStep` would return early for the same index, so they are moved back here.
    scrollContentController->MovePages(page.index);
    ScrollContentController_OnNewPageReached(page);  // The drag may have left the dots on another page.
}

}  // namespace OnBoarding
