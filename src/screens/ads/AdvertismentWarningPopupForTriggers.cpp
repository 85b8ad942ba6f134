/*
 * Keeps a trigger preview on for as long as the offer is up, with the name label in step with it.
 * Activate and Deactivate run the shared popup's part first, then switch the preview and add or
 * remove the listener.
 */
#include "screens/ads/AdvertismentWarningPopupForTriggers.h"

#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "screens/selection/TriggerPreviewController.h"
#include "services/localization/LocalizationKeys.h"

void AdvertismentWarningPopupForTriggers::Activate(bool isImmediately, Engine::Callback<> callback) {
    AdvertismentWarningPopup::Activate(isImmediately, std::move(callback));
    triggerPreviewController->Object().SetActive(true);
    // The listener is tied to this popup and must go in Deactivate, or later previews would still
    // change the label.
    triggerPreviewController->OnPreviewUpdated.Add(
        this, [this](const std::string& id) { triggerNameLabel->SetText(LocalizationKeys::TriggerName(id)); });
}

void AdvertismentWarningPopupForTriggers::Deactivate(bool isImmediately, Engine::Callback<> callback) {
    AdvertismentWarningPopup::Deactivate(isImmediately, std::move(callback));
    triggerPreviewController->Object().SetActive(false);
    triggerPreviewController->OnPreviewUpdated.Remove(this);
}

void AdvertismentWarningPopupForTriggers::Inject(Engine::Container& container) {
    // The base fetches the device, which the play button needs for its connection check.
    AdvertismentWarningPopup::Inject(container);
    triggerPreviewController = container.Get<TriggerPreviewController>();
}
