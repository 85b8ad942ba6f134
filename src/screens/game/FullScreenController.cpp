/*
 * Runs the full-screen mode as a small state machine. A click leads from Normal through Expansion
 * to Full, and the next one through Reduction back to Normal. SetFullScreenState is the one way to
 * change state, and the end of each slide calls it again to reach the resting state.
 */
#include "screens/game/FullScreenController.h"

using namespace Engine;

void FullScreenController::SetFullScreenState(FullScreenState state) {
    // The new state is stored before the work starts, and setting the current state again does
    // nothing, so a running slide is not restarted.
    if (std::exchange(fullScreenState, state) != state) UpdateState(state);
}

void FullScreenController::EnterFullScreen() {
    SetFullScreenState(FullScreenState::Expansion);
    showFullScreen->SendEvent();
}

void FullScreenController::ExitFullScreen() {
    SetFullScreenState(FullScreenState::Reduction);
    hideFullScreen->SendEvent();
}

void FullScreenController::ChangeGUIComponentState(ComponentNotifyType componentNotifyType) {
    if (componentNotifyType == ComponentNotifyType::StartShow) SetFullScreenState(FullScreenState::Normal);
}

void FullScreenController::Awake() {
    // Taken before anything slides: all later positions are computed from these.
    for (const Item& item : itemsToHide) startPositions.push_back(item.rect->AnchoredPosition()[item.axis]);
    switchFullScreenModeButton->onClick.Add(this, &FullScreenController::EnterFullScreenModeButton_OnClick);
}

void FullScreenController::EnterFullScreenModeButton_OnClick() {
    // None is the state before the first showing and counts as Normal. Clicks during a slide match
    // neither branch and are ignored.
    if (fullScreenState == FullScreenState::None || fullScreenState == FullScreenState::Normal) {
        EnterFullScreen();
    } else if (fullScreenState == FullScreenState::Full) {
        ExitFullScreen();
    }
}

void FullScreenController::UpdateState(FullScreenState state) {
    // A slide left running would go on moving the items and then set its own next state over this
    // one.
    slide.Kill();
    horizontalLayoutGroup->SetEnabled(state == FullScreenState::Normal);
    SwitchActiveFullScreenButtons(state);
    if (state == FullScreenState::Normal) SetHiddenShare(0);
    if (state == FullScreenState::Expansion) Slide(1, Ease::InCirc, FullScreenState::Full);
    if (state == FullScreenState::Reduction) Slide(0, Ease::OutCirc, FullScreenState::Normal);
}

void FullScreenController::SwitchActiveFullScreenButtons(FullScreenState state) {
    // The picture changes as the slide begins, not when it ends.
    const bool isHiding = state == FullScreenState::Expansion || state == FullScreenState::Full;
    switchFullScreenModeImage->SetSprite(isHiding ? exitFullScreenSprite : enterFullScreenSprite);
}

void FullScreenController::Slide(float target, Ease ease, FullScreenState nextState) {
    slide =
        Tween::To(*this, &FullScreenController::hiddenShare, &FullScreenController::SetHiddenShare, target, hidingTime)
            .SetEase(ease)
            .OnComplete(this, [this, nextState] { SetFullScreenState(nextState); });
}

void FullScreenController::SetHiddenShare(float share) {
    hiddenShare = share;
    for (size_t i = 0; i < startPositions.size(); ++i) {
        const Item& item = itemsToHide[i];
        Vec2 position = item.rect->AnchoredPosition();
        // Starting at -50 with an offset of 200, a share of 0.5 gives 50. Before Awake the list is
        // empty and nothing moves.
        position[item.axis] = startPositions[i] + item.offset * share;
        item.rect->SetAnchoredPosition(position);
    }
}
