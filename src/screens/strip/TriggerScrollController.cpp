/*
 * Runs a recycling strip of trigger slots around one shared value, the marked id in lastTriggerId.
 * Setup chooses the list and sizes the scroll view, so it must come before any selection. A tap
 * asks first and moves the mark on a yes, while the opening selections mark first and then ask,
 * falling back on a built-in slime when refused. MoveMark marks a slot that has a cell, and
 * FillCell marks one that gets its cell later.
 */
#include "screens/strip/TriggerScrollController.h"

#include <algorithm>

#include "app/preferences/StatisticsManager.h"
#include "content/catalogue/DataCommutator.h"
#include "content/catalogue/TriggerNames.h"
#include "engine/di/Container.h"
#include "screens/selection/SelectTriggerController.h"
#include "screens/strip/TriggerScrollSlot.h"

using namespace Engine;

void TriggerScrollController::Setup() {
    // Cleared before the cells are filled for the new list, because FillCell compares their ids
    // with it.
    lastTriggerId->Value.clear();
    const TriggerUISettingsList& given = StatisticsManager::AvailableTriggerIds;
    triggers = given.empty() ? dataCommutator->GetAllTriggerScrollSlotSettings() : given;

    scrollRect->ScrollLayoutGroup()->SetSpacing(scrollSettings.distanceBetweenItems);
    scrollRect->SetItemSize(Vec2(scrollSettings.slotSize));
    scrollRect->SetItemCount(int(triggers.size()));
    scrollRect->Object().SetActive(triggers.size() > 1);
}

void TriggerScrollController::SelectTriggerWithId(const std::string& triggerId, bool activatesSlot) {
    if (!activatesSlot) return MoveMark(triggerId, true);
    // Must come first, since the fallback to index 0 below needs an entry.
    if (triggers.empty()) return OpenBuiltInSlimeIfRefused(false);
    const TriggerRecord trigger = triggers[IndexOf(triggerId).value_or(0)];
    MoveMark(trigger->id, true);
    OnNewItemClick.Raise(trigger, {this, &TriggerScrollController::OpenBuiltInSlimeIfRefused});
}

void TriggerScrollController::ActivateInitialSlot() {
    if (triggers.empty()) return OpenBuiltInSlimeIfRefused(false);
    MoveMark(triggers.front()->id, true);
    selectTriggerController->TrySelectAvailableTrigger(triggers.front(),
                                                       {this, &TriggerScrollController::OpenBuiltInSlimeIfRefused});
}

void TriggerScrollController::FollowTrigger(const std::string& triggerId) {
    // Leaves a trigger that is already marked alone, so its scroll and tween are not started
    // again.
    if (triggerId != LastSelectedSlotId()) MoveMark(triggerId, false);
}

void TriggerScrollController::ClickOnSlot(TriggerUISlot& scrollSlot) {
    const TriggerRecord trigger = scrollSlot.GetTriggerSettings();
    if (trigger->id == LastSelectedSlotId()) return;
    // Holds the record and not the slot, whose cell may show another trigger by the time the
    // answer comes.
    const auto onAnswer = [this, trigger](bool isSelected) {
        if (isSelected) FollowTrigger(trigger->id);
    };
    OnNewItemClick.Raise(trigger, {this, onAnswer});
}

void TriggerScrollController::Awake() {
    scrollRect->SetItemSource([this](SceneObject& parent) -> RecyclingScroll::RecyclingScrollItem& {
        TriggerScrollSlot& cell = cellTemplate(parent);
        cell.onFill = {this, &TriggerScrollController::FillCell};
        return cell;
    });
}

/// A cell that is given the marked trigger shows it marked at once.
void TriggerScrollController::FillCell(TriggerScrollSlot& cell, int index) {
    TriggerUISlot& slot =
        cell.Show(triggers[index], scrollSettings.activeScaleMultiplier, {this, &TriggerScrollController::ClickOnSlot});
    // Show has just deselected the slot through Init, so the mark has to be set after it.
    if (slot.Id() != LastSelectedSlotId()) return;
    slot.Select(true);
    selectedSlot = slot;
}

void TriggerScrollController::Inject(Container& container) {
    dataCommutator = &container.Get<DataCommutator>();
    selectTriggerController = &container.Get<SelectTriggerController>();
}

std::optional<int> TriggerScrollController::IndexOf(const std::string& triggerId) const {
    const auto found = std::ranges::find(triggers, triggerId, &TriggerUISettingsBase::id);
    return found == triggers.end() ? std::nullopt : std::optional(int(found - triggers.begin()));
}

/// A trigger that is out of sight is marked when it is next given a cell.
void TriggerScrollController::MoveMark(const std::string& triggerId, bool isImmediate) {
    // Written before the scrolling below, which can fill cells that FillCell marks by this id.
    lastTriggerId->Value = triggerId;
    // Emptied at the same time, so that an id that is not listed leaves no slot held as selected.
    if (const auto before = std::exchange(selectedSlot, {})) before->Deselect(isImmediate);
    const std::optional<int> index = IndexOf(triggerId);
    if (!index) return;

    scrollRect->ScrollAt(*index, isImmediate);
    scrollRect->UpdateLayout();
    // Looked up only after the layout update, as scrolling can change which cells exist. With no
    // cell at the index the cast gives null, and just the id is kept.
    if (auto* cell = dynamic_cast<TriggerScrollSlot*>(scrollRect->ScrollLayoutGroup()->GetScrollItem(*index))) {
        selectedSlot = cell->CurrentSlot();
        selectedSlot->Select(isImmediate);
    }
}

/// The scene's first trigger may be refused, as when a photo pick is cancelled, and the splash waits for a toy.
void TriggerScrollController::OpenBuiltInSlimeIfRefused(bool isSelected) {
    if (isSelected) return;
    const TriggerRecord slime = dataCommutator->GetTriggerUISettingsWithId(Velmora::Settings::TriggerNames::PINK_SLIME);
    // When the catalogue lacks the slime as well, the event is raised without a trigger, so that
    // its listeners are still told.
    slime ? selectTriggerController->SelectTrigger(slime) : SelectTriggerController::OnTriggerSelectedEvent.Raise();
}
