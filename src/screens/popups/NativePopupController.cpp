/*
 * Shows short translated alerts for a lost connection or a failed save. A failure is logged in its
 * technical form, while WhyNotSaved picks the plain wording that the user sees.
 */
#include "screens/popups/NativePopupController.h"

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "platform/sheets/AndroidNativeAlertPopup.h"
#include "platform/storage/Files.h"

void NativePopupController::ShowNativePopup(const std::string& title, const std::string& message) {
    AndroidNativeAlertPopup::ShowNativePopup(message, title);
}

void NativePopupController::ShowNotSaved(const std::string& titleTerm, const Engine::Result<>& failure) {
    Engine::Log::Error("{}", failure.Error());
    ShowNativePopup(Engine::Localization::Translate(titleTerm), WhyNotSaved(failure.Code()));
}

std::string NativePopupController::WhyNotSaved(int code) {
    // Codes that mean the same to a user share one text: a full disk, a used-up quota and an
    // oversized file all read as no room.
    switch (code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Engine::Localization::Translate("System/no_room");
        case EACCES:
        case EPERM:
        case EROFS: return Engine::Localization::Translate("System/not_allowed");
        // This code comes from the file layer and must differ from the system error numbers in the
        // same switch.
        case Platform::Files::LEFT_UNREAD: return Engine::Localization::Translate("System/unreadable_data");
        case EIO: return Engine::Localization::Translate("System/write_error");
        // Zero and unlisted codes get this general text.
        default: return Engine::Localization::Translate("System/not_written");
    }
}

void NativePopupController::ShowNoConnection() {
    ShowNativePopup(Engine::Localization::Translate("NetworkConnection/network_connection.header"),
                    Engine::Localization::Translate("NetworkConnection/network_connection.message"));
}
