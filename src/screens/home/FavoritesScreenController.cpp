/*
 * Fills a tab with slots for a list from the catalogue and lets the user play or remove them. Each
 * opening resets the edit state and rebuilds the slots, at once if the catalogue is filled or else
 * when it reports so. The edit state is shared by the button image and the slots. A removal goes
 * to the catalogue first and changes the screen only if that succeeds.
 */
#include "screens/home/FavoritesScreenController.h"

#include <algorithm>

#include "content/catalogue/DataCommutator.h"
#include "engine/di/Container.h"
#include "screens/home/EditButtonImage.h"
#include "screens/home/HomeScreenCategoryController.h"
#include "screens/popups/NativePopupController.h"

using namespace Engine;

void FavoritesScreenController::Inject(Container& container) {
    dataCommutator = &container.Get<DataCommutator>();
}

void FavoritesScreenController::OnEnable() {
    SetEditState(EditState::Idle);
    if (EditButton()) EditButton()->onClick.Add(this, &FavoritesScreenController::EditButtonClick);
    if (dataCommutator->IsTriggersContentFilled()) return Init();
    dataCommutator->OnTriggersContentFilled.Add(this, &FavoritesScreenController::Init);
}

void FavoritesScreenController::OnDisable() {
    dataCommutator->OnTriggersContentFilled.Remove(this);
    if (!EditButton()) return;
    // The button is shared with other tabs, so a handler left here would switch this tab's edit
    // state while another is open.
    EditButton()->onClick.Remove(this);
    EditButton()->Object().SetActive(false);
}

const TriggerUISettingsList& FavoritesScreenController::TriggersList() const {
    return dataCommutator->GetFavoriteTriggerScrollSlotSettings();
}

Engine::Result<> FavoritesScreenController::RemoveFromCatalogue(const std::string& id) {
    return dataCommutator->RemoveFromFavorites(id);
}

void FavoritesScreenController::Init() {
    // Emptying the vector first makes RemoveTriggerFromList ignore clicks from the old slots,
    // which may outlive this loop until they are destroyed.
    for (const auto& slot : std::exchange(scrollUserTriggerSlots, {})) {
        slot->Object().SetActive(false);  // Or it would hold its place for the rest of the frame.
        Destroy(slot->Object());
    }
    BeginCreateContent();
    StartRoutine(CreateSlots(TriggersList()));
    CheckStatusScreenMode();
}

/// Works through a copy, since a slot that is already there may be removed before the last is made.
Routine FavoritesScreenController::CreateSlots(TriggerUISettingsList triggers) {
    for (size_t index = 0; index < triggers.size(); ++index) {
        TriggerUISlotFavourite& slot = Instantiate(slotTemplate, *parentForTriggers);
        slot.Init(triggers[index], 1);
        // The edit button can be pressed while slots are still being made, so each new one takes
        // the current state rather than Idle.
        slot.SetEditState(editState);
        slot.RemoveFavouriteTriggerClicked = {this, &FavoritesScreenController::RemoveTriggerFromList};
        slot.OnScrollSlotClicked = {this, &FavoritesScreenController::TriggerSlot_OnClick};
        scrollUserTriggerSlots.emplace_back(slot);
        // Waits after indexes 0, 3, 6 and so on: seven slots come as one, three and three, and
        // EndCreateContent runs after one more wait.
        if (index % Velmora::GUI::SLOTS_PER_FRAME == 0) co_await EndOfFrame();
    }
    EndCreateContent();
}

void FavoritesScreenController::CheckStatusScreenMode() {
    // Asks the catalogue and not the slot vector, which is still filling while CreateSlots runs.
    const bool isEmpty = TriggersList().empty();
    if (EditButton()) EditButton()->Object().SetActive(!isEmpty);
    emptyNote->SetActive(isEmpty);
}

void FavoritesScreenController::SetEditState(EditState state) {
    editState = state;
    if (EditButton()) EditButton()->Object().Get<EditButtonImage>()->SetImageState(state);
    for (const auto& slot : scrollUserTriggerSlots) slot->SetEditState(state);
}

void FavoritesScreenController::EditButtonClick() {
    SetEditState(editState == EditState::Edit ? EditState::Idle : EditState::Edit);
}

void FavoritesScreenController::TriggerSlot_OnClick(TriggerUISlot& clickedUiSlot) {
    handler->Play(clickedUiSlot.GetTriggerSettings(), TriggersList());
}

void FavoritesScreenController::RemoveTriggerFromList(TriggerUISlotFavourite& slot) {
    if (std::ranges::count(scrollUserTriggerSlots, Ref<TriggerUISlotFavourite>(slot)) == 0) return;  // Going.
    // On failure the slot stays in place and the user is told, so the screen keeps matching the
    // catalogue.
    if (const auto removed = RemoveFromCatalogue(slot.Id()); !removed) {
        return NativePopupController::ShowNotSaved(NotRemovedTitle(), removed);
    }
    std::erase(scrollUserTriggerSlots, Ref<TriggerUISlotFavourite>(slot));
    Destroy(slot.Object());
    CheckStatusScreenMode();
}
