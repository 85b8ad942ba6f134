/*
 * Declares the component that joins the strip of pages, the drag events and the bottom controls,
 * and that holds the index of the current page. Its private handlers mirror the signatures of the
 * events and callbacks which those parts expose, and StepInfo is what the strip hands over to name
 * a page.
 */
#pragma once

#include "screens/onboarding/controls/ControlElementsController.h"
#include "screens/onboarding/paging/CanvasDragEventTranslator.h"
#include "screens/onboarding/paging/ScrollContentController.h"

namespace Tessavo::RemoteConfig {
class RemoteConfigKeeper;
}

namespace OnBoarding {

/// Owns the pages and which of them is current. Next on the last one is the only way out.
/// The strip and the controls are components of the same object.
class OnBoardingMainController final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> guiCamera;
    Engine::Ref<CanvasDragEventTranslator> dragEventTranslator;
    Engine::Ref<Engine::RectTransform> backGroundImage;  ///< Carries all the pages.
    // In the form that BreakContentToPages takes: it makes one live page per template, and the
    // order here becomes the order from left to right.
    std::vector<Engine::Template<BaseStep>> pages;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> clickButtonEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> nextButtonClickEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> windowName;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> clickButtonNameParam;

    int CurrentStep() const { return currentStep; }
    void SetCurrentStep(int index);
    void FinilizeOnBoarding();

private:
    static constexpr const char* AB_TEST_KEY_FOR_SOUNDS = "isOnBoardingWithSounds";

    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void FlowController_OnControllButtonClick(ControlElementsState);
    // The strip reports this while the finger is still moving, so the page may change again before
    // the drag ends.
    void ScrollContentController_OnNewPageReached(const StepInfo& page);
    void DragEventTranslator_OnTouchBeginDrag(const Engine::PointerEvent&);
    void DragEventTranslator_OnTouchDrag(const Engine::PointerEvent& pointer);
    void DragEventTranslator_OnTouchEndDrag(const Engine::PointerEvent&);
    // A drag ends in this event or in the plain end of drag, not in both.
    void DragEventTranslator_OnFastSwipe(SwipeDirections direction);
    void SettleOn(const StepInfo& page);

    Tessavo::RemoteConfig::RemoteConfigKeeper* remoteConfigKeeper = nullptr;
    Engine::Ref<ScrollContentController> scrollContentController;
    Engine::Ref<ControlElementsController> controlElementsController;
    Engine::Ref<BaseStep> activeStep;
    // -1 matches no page, so even page 0 differs from it at first.
    int currentStep = -1;
};

}  // namespace OnBoarding
