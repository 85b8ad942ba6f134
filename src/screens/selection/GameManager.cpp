#include "screens/selection/GameManager.h"

#include "app/preferences/StatisticsManager.h"
#include "app/values/Extension.h"
#include "content/catalogue/DataCommutator.h"
#include "content/catalogue/TriggerNames.h"
#include "engine/text/Localization.h"
#include "play/host/TriggerLoader.h"
#include "screens/popups/NativePopupController.h"
#include "screens/selection/SelectTriggerController.h"

using Tessavo::ApplicationUtils::Extension::ToLower;

void GameManager::Initialize() {
    SelectTriggerController::OnNewItemSelectedEvent.Add(this,
                                                        &GameManager::SelectTriggerController_OnNewItemSelectedEvent);
}

void GameManager::Dispose() {
    CloseRememberedBundle();
    SelectTriggerController::OnNewItemSelectedEvent.Remove(this);
}

void GameManager::SelectTriggerController_OnNewItemSelectedEvent(const std::string& idItem,
                                                                 Engine::Callback<> loadedTriggerCallback) {
    if (!dataCommutator.IsSettingsFromBundle(idItem)) {
        dataCommutator.CancelTriggerSettingsLoad();  // Or a toy that was picked earlier would arrive and replace it.
        Show(dataCommutator.GetTriggerSettingsWithId(idItem));
        return loadedTriggerCallback();
    }
    const auto onLoaded = [this, idItem, loadedTriggerCallback](std::shared_ptr<TriggerSettings> settings) {
        Show(settings);
        if (settings) RememberBundle(idItem);
        // Its download is set aside, and its slot fetches it anew at the next tap.
        if (!settings) {
            NativePopupController::ShowNativePopup(Engine::Localization::Translate("Toy/not_opened_title"),
                                                   Engine::Localization::Translate("Toy/not_opened_message"));
        }
        loadedTriggerCallback();
    };
    dataCommutator.LoadTriggerSettingsWithID(ToLower(idItem), {this, onLoaded});
}

void GameManager::Show(std::shared_ptr<TriggerSettings> settings) {
    if (!settings && currentTriggerLoader.CurrentTriggerLoaderState() == TriggerLoader::TriggerLoaderState::None) {
        settings = dataCommutator.GetTriggerSettingsWithId(Velmora::Settings::TriggerNames::PINK_SLIME);
    }
    if (settings) currentTriggerLoader.SetNewTrigger(*settings, false);
}

void GameManager::RememberBundle(const std::string& id) {
    if (id != StatisticsManager::LastLoadedTriggerIdFromBundle) CloseRememberedBundle();
    StatisticsManager::LastLoadedTriggerIdFromBundle = id;
}

void GameManager::CloseRememberedBundle() {
    const std::string& id = StatisticsManager::LastLoadedTriggerIdFromBundle;
    if (!id.empty()) dataCommutator.UnloadTriggerSettingsWithId(id);
}
