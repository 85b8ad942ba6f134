/*
 * Carries out the choice on an ad offer: the play button runs the registered action and then ends
 * the popup, while the close button only ends it. Ending goes to OnAdvertisingPopupEnd if that is
 * set, and otherwise to CloseWindow. Deactivate drops the action, so it must be registered again
 * for each showing.
 */
#include "screens/ads/AdvertismentWarningPopup.h"

#include "engine/ui/Button.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "screens/popups/NativePopupController.h"
#include "services/analytics/AnalyticEvent.h"

void AdvertismentWarningPopup::Activate(bool isImmediately, Engine::Callback<> callback) {
    BaseGUIPopup::Activate(isImmediately, std::move(callback));
    if (showAdsScreen) showAdsScreen->SendEvent();
}

void AdvertismentWarningPopup::Deactivate(bool isImmediately, Engine::Callback<> callback) {
    showAdvertisementAction = nullptr;
    BaseGUIPopup::Deactivate(isImmediately, std::move(callback));
}

void AdvertismentWarningPopup::OnEnable() {
    closeButton->onClick.Add(this, &AdvertismentWarningPopup::End);
    playAdsButton->onClick.Add(this, &AdvertismentWarningPopup::PlayAdsButton_OnClick);
}

void AdvertismentWarningPopup::OnDisable() {
    closeButton->onClick.Remove(this);
    playAdsButton->onClick.Remove(this);
}

void AdvertismentWarningPopup::PlayAdsButton_OnClick() {
    // With no connection the popup stays open and keeps its action, so the user can press again
    // later.
    if (!device->reachability->IsReachable()) return NativePopupController::ShowNoConnection();
    // Runs before End, because hiding the popup clears the action.
    showAdvertisementAction.CallOnce();
    End();
}

void AdvertismentWarningPopup::End() {
    OnAdvertisingPopupEnd ? OnAdvertisingPopupEnd() : CloseWindow();
}
