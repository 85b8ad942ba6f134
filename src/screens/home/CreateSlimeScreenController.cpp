/*
 * Adapts the favourites tab to the user's own triggers by supplying another list and another way
 * to remove, and adds a button that loads the creation scene. The button is hidden while the base
 * class builds the slots.
 */
#include "screens/home/CreateSlimeScreenController.h"

#include "app/state/GameConstants.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/di/Scenes.h"

void CreateSlimeScreenController::Awake() {
    createButton->onClick.Add(this, CreateButtonClick);
}

void CreateSlimeScreenController::CreateButtonClick() {
    Engine::Scenes::Load(GameConstants::SLIME_CREATION_SCENE);
}

const TriggerUISettingsList& CreateSlimeScreenController::TriggersList() const {
    return dataCommutator->GetUserTriggerScrollSlotSettings();
}

void CreateSlimeScreenController::EndCreateContent() {
    // Slots made since the last build stand after the button among the parent's children, so it is
    // moved behind them before it is shown.
    createButton->Object().SetSiblingIndex(int(parentForTriggers->Children().size()));
    createButton->Object().SetActive(true);
}

Engine::Result<> CreateSlimeScreenController::RemoveFromCatalogue(const std::string& id) {
    return dataCommutator->RemoveTrigger(id);
}
