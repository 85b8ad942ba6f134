/*
 * Reacts to taps on locked items that the selection gate reports: it announces the id, fetches the
 * trigger's settings directly or through a bundle load, and puts them on the loader of its own
 * object. Meanwhile it tracks whether a new item was selected, which decides on disable which
 * bundle trigger is unloaded.
 */
#include "screens/selection/TriggerPreviewController.h"

#include "app/preferences/StatisticsManager.h"
#include "app/values/Extension.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/di/Container.h"
#include "screens/selection/SelectTriggerController.h"

using Gate = SelectTriggerController;

void TriggerPreviewController::Inject(Engine::Container& container) {
    dataCommutator = &container.Get<DataCommutator>();
}

void TriggerPreviewController::OnEnable() {
    // Each showing starts as cancelled, and only a selection made while it is enabled clears this.
    isPickItemCancelled = true;
    Gate::OnLockedItemClickEvent.Add(this, &TriggerPreviewController::OnLockedItemClick);
    Gate::OnNewItemSelectedEvent.Add(this,
                                     [this](const std::string&, Engine::Callback<>) { isPickItemCancelled = false; });
    OnTriggerPreviewChangeActivity.Raise(true);
}

void TriggerPreviewController::OnDisable() {
    Gate::OnLockedItemClickEvent.Remove(this);
    Gate::OnNewItemSelectedEvent.Remove(this);
    OnTriggerPreviewChangeActivity.Raise(false);
    // Without a selection the previewed trigger is no longer needed. After one, it is the trigger
    // loaded before the preview that goes. An empty id means there is nothing to unload.
    const std::string& unused = isPickItemCancelled ? lastLoadedTriggerIdFromBundle : previousLoadedTriggerIdFromBundle;
    if (!unused.empty()) dataCommutator->UnloadTriggerSettingsWithId(unused);
}

void TriggerPreviewController::OnLockedItemClick(TriggerAvailabilityType availability, const TriggerRecord& trigger) {
    if (availability != TriggerAvailabilityType::RewardedVideo) return;
    const std::string& id = trigger->id;
    // Recorded before the preview's own load is requested, for `OnDisable` to use.
    previousLoadedTriggerIdFromBundle = StatisticsManager::LastLoadedTriggerIdFromBundle;
    // Raised ahead of fetching the settings, so listeners can show the name without waiting for a
    // bundle.
    OnPreviewUpdated.Raise(id);
    if (!dataCommutator->IsSettingsFromBundle(id)) return Show(dataCommutator->GetTriggerSettingsWithId(id));

    const auto onLoaded = [this, id](std::shared_ptr<TriggerSettings> settings) {
        Show(settings);
        lastLoadedTriggerIdFromBundle = id;
    };
    dataCommutator->LoadTriggerSettingsWithID(Tessavo::ApplicationUtils::Extension::ToLower(id), {this, onLoaded});
}

void TriggerPreviewController::Show(const std::shared_ptr<TriggerSettings>& settings) {
    // When no settings arrive, the host keeps the trigger it has.
    if (settings) Object().Get<TriggerLoaderBase>()->SetNewTrigger(*settings, true);
}
