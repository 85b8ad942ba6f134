/*
 * Prepares a scene for selecting triggers. `InstallGate` binds the toys, ads, sharing and the
 * select controller into the container, then appends three popups to the manager's list. The
 * preview template is separate, for a scene to pass to its own installer.
 */
#include "scenes/selection/GateContext.h"

#include "content/catalogue/TriggerNames.h"
#include "engine/ui/BackKey.h"
#include "installers/SelectTriggerControllerInstaller.h"
#include "installers/ShareInstaller.h"
#include "scenes/ads/AdTemplates.h"
#include "scenes/popups/PopupTemplates.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/toys/ToyContext.h"
#include "scenes/windows/WindowKit.h"
#include "screens/selection/TriggerPreviewController.h"
#include "screens/selection/WhisperAlertPopup.h"
#include "social/photo/PhotoTriggerController.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {

BaseGUIPopup& WhisperAlertPopupTemplate(SceneObject& parent) {
    auto popup = PopupWindow<WhisperAlertPopup>(parent, "WhisperAlertPopup", PopupTypes::WhisperAlert);
    ReportWindow(*popup, {Events::WhisperAlertShow, Events::WhisperAlertHide});
    auto card = Dialog(popup);
    DialogHead(card, Icon::Headphones, "WhisperAlert/title", "WhisperAlert/message");
    popup->okButton = DialogButton(card, "OkButton", "WhisperAlert/ok");
    popup->cancelButton = TextButton(card, "CancelButton", "Common/not_now", SECONDARY_BUTTON);
    popup->cancelButton->Object().Add<BackKey>();
    return *popup;
}

void InstallGate(GUIManagerBase& guiManager, Container& container) {
    InstallToys(container);
    InGameAds().InstallBindings(container);
    ShareAppInstaller().InstallBindings(container);
    // The photo route captures the container by reference, so the container must outlive it. The
    // device is looked up when the route is called, not here, so it may be bound later than this.
    SelectTriggerControllerInstaller{{.whisperPopupCheckerSettings = {Settings::TriggerNames::WHISPER},
                                      .photoRoute =
                                          [&container](const IPhotoRoute::Needs& needs) {
                                              return PhotoTriggerController::Make(needs,
                                                                                  container.Get<Platform::Device>());
                                          }}}
        .InstallBindings(container);

    auto& popups = guiManager.popupTemplates;
    // Appended, so templates already in the list keep their places. A scene that assigns the list
    // has to do so before calling `InstallGate`.
    popups.insert(popups.end(), {WhisperAlertPopupTemplate, GalleryAccessPopupTemplate, BundleDownloadPopupTemplate});
}

TriggerPreviewController& TriggerPreviewTemplate(SceneObject& parent) {
    SceneObject& preview = parent.CreateChild("TriggerPreview");
    // Comes before the components are added, so that none of them joins an active object.
    preview.SetActive(false);
    // This host is part of the preview itself, so it must not be hidden when a preview shows.
    AddPreviewHost(preview).isHiddenByPreview = false;
    return preview.Add<TriggerPreviewController>();
}

}  // namespace Velmora
