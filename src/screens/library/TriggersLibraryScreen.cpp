/*
 * Slides the library sheet up and down, fades the backdrop with it, and passes the user's picks
 * on. `Activate` and `Deactivate` notify the child components and then run `Slide`, whose end step
 * calls the callback and updates `isLibrary`. `shownShare` drives the picture, from 0 for hidden
 * to 1 for shown. A pick in the scroll controller closes the window and goes out through the
 * static `OnNewTriggerSelected`.
 */
#include "screens/library/TriggersLibraryScreen.h"

#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/library/TriggersLibraryScrollController.h"
#include "services/analytics/EventData.h"

using namespace Engine;

void TriggersLibraryScreen::Activate(bool isImmediately, Callback<> callback) {
    NotifyChildComponents(ComponentNotifyType::StartShow);
    // Starts from fully hidden, even if an earlier slide was cut off halfway.
    SetShownShare(0);
    Slide(true, isImmediately, [this, callback] {
        EnableTouches();
        callback();
        isLibrary->Value = 1;
        ShowScreenDone();
    });
}

void TriggersLibraryScreen::Deactivate(bool isImmediately, Callback<> callback) {
    NotifyChildComponents(ComponentNotifyType::StartHide);
    // Touches stop before the sheet moves, while `Activate` allows them only once it has arrived.
    DisableTouches();
    Slide(false, isImmediately, [this, callback] {
        callback();
        isLibrary->Value = 0;
        HideScreenDone();
    });
}

Vec3 TriggersLibraryScreen::MovingTarget() const {
    return {0, -screenRoot->Size().y, 0};
}

void TriggersLibraryScreen::Inject(Container& container) {
    isLibrary = container.Get<EventData>(EventData::MAIN_SCENE_ID).GetIntParamByKey(Params::IsLibraryParam);
}

void TriggersLibraryScreen::Awake() {
    createSlimeButton->onClick.Add(this, CreateSlimeButton_OnClick);
    closeButton->onClick.Add(this, &TriggersLibraryScreen::CloseWindow);
    scrollController->OnNewTriggerSelected = {this, &TriggersLibraryScreen::ScrollController_OnNewTriggerSelected};
}

void TriggersLibraryScreen::ScrollController_OnNewTriggerSelected(const TriggerRecord& trigger,
                                                                  Callback<bool> callback) {
    CloseWindow();
    isLibrary->Value = 1;  // The play screen has just come back and cleared it, but this pick is the library's.
    OnNewTriggerSelected.Raise(trigger, std::move(callback));
}

void TriggersLibraryScreen::Slide(bool shows, bool isImmediately, std::function<void()> endStep) {
    // Two tweens must not write `shownShare` at once. A hide that interrupts a show goes on from
    // the share reached.
    slideTweener.Kill();
    const float target = shows ? 1 : 0;
    if (isImmediately) {
        SetShownShare(target);
        return endStep();
    }
    const float seconds = shows ? showDuration : hideDuration;
    slideTweener =
        Tween::To(*this, &TriggersLibraryScreen::shownShare, &TriggersLibraryScreen::SetShownShare, target, seconds)
            .SetEase(shows ? showAnimationType : hideAnimationType)
            .OnComplete(this, std::move(endStep));
}

void TriggersLibraryScreen::SetShownShare(float share) {
    shownShare = share;
    // With a height of 1000 and a share of 0.25, the sheet stands at y = -750 and the backdrop has
    // an alpha of 0.25.
    screenRoot->SetLocalPosition(MovingTarget() * (1 - share));
    backdrop->SetAlpha(share);
}
