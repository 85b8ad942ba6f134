/*
 * Adds an edit state to a named slot: in Edit the remove button shows and taps on the slot itself
 * are dropped. A removal is only reported, through the callback.
 */
#include "screens/slots/TriggerUISlotFavourite.h"

void TriggerUISlotFavourite::Init(TriggerRecord settings, float selectedScale) {
    TriggerUISlotNamed::Init(std::move(settings), selectedScale);
    // A slot given another trigger leaves the edit state.
    SetEditState(EditState::Idle);
}

void TriggerUISlotFavourite::SetEditState(EditState state) {
    currentState = state;
    removeButton->Object().SetActive(state == EditState::Edit);
}

void TriggerUISlotFavourite::Awake() {
    removeButton->onClick.Add(this, &TriggerUISlotFavourite::RemoveButton_OnClick);
}

void TriggerUISlotFavourite::EnablingButton_OnClick() {
    if (currentState != EditState::Edit) TriggerUISlotNamed::EnablingButton_OnClick();
}

void TriggerUISlotFavourite::RemoveButton_OnClick() {
    RemoveFavouriteTriggerClicked(*this);
}
