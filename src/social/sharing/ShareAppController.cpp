/*
 * Shares the app's link through the social client, with a login in between when nobody is logged
 * in. The login answers later, so the caller's callback waits in sharingCallback; a failed login
 * gives it false, and otherwise it goes along with the share request.
 */
#include "social/sharing/ShareAppController.h"

#include "engine/text/Localization.h"
#include "services/analytics/FacebookModule.h"
#include "services/consent/LinkCollector.h"

using Engine::Localization::Translate;

void ShareAppController::ShowFaceBookShareLinkPopup(Engine::Callback<bool> callback) {
    if (!facebookModule || !linkCollector) return callback(false);
    // Set before the branch, since both ways on read it from the field.
    sharingCallback = std::move(callback);
    Platform::ISocialClient& client = facebookModule->Client();
    client.shareDialogMode = Platform::ISocialClient::ShareDialogMode::Automatic;
    client.IsLoggedIn() ? ShareLink() : facebookModule->Login({this, &ShareAppController::LoginCallback});
}

void ShareAppController::LoginCallback(bool isLoggedIn) {
    isLoggedIn ? ShareLink() : sharingCallback(false);
}

void ShareAppController::ShareLink() {
    facebookModule->ShareLink(linkCollector->sharingAppLink, Translate("Sharing/ContentTitle"),
                              Translate("Sharing/ContentDescription"), sharingCallback);
}
