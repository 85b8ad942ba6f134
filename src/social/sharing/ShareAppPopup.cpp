/*
 * Wires the popup's two buttons: both send their analytics event first, then one asks for the
 * window to be hidden and the other passes the click on to the owner.
 */
#include "social/sharing/ShareAppPopup.h"

#include "app/network/NetworkController.h"
#include "engine/di/Container.h"
#include "screens/popups/NativePopupController.h"
#include "services/analytics/AnalyticEvent.h"

void ShareAppPopup::Inject(Engine::Container& container) {
    networkController = &container.Get<Tessavo::Network::NetworkController>();
}

void ShareAppPopup::Awake() {
    closeButton->onClick.Add(this, [this] {
        closeButtonClick->SendEvent();
        NeedGUIHideWindow(this);
    });
    shareButton->onClick.Add(this, [this] {
        shareButtonClick->SendEvent();
        // Checked anew at each click; offline, the owner is not called.
        networkController->IsInternetReachable() ? OnShareButtonClick() : NativePopupController::ShowNoConnection();
    });
}
