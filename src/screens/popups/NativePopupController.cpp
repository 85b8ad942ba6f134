#include "screens/popups/NativePopupController.h"

#include "engine/text/Localization.h"
#include "platform/sheets/AndroidNativeAlertPopup.h"

void NativePopupController::ShowNativePopup(const std::string& title, const std::string& message) {
    AndroidNativeAlertPopup::ShowNativePopup(message, title);
}

void NativePopupController::ShowNoConnection() {
    ShowNativePopup(Engine::Localization::Translate("NetworkConnection/network_connection.header"),
                    Engine::Localization::Translate("NetworkConnection/network_connection.message"));
}
