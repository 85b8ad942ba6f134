/*
 * Puts a picture from the gallery on the photo slime's material. TryToOpenPhoto and the
 * change-photo buttons both pass the permission request first; then the former looks for a cached,
 * a saved and a new photo in that order, while the buttons go straight to the picker. A picked
 * photo is stored as a path and loaded by the same method as a saved one, so cache, texture and
 * fit are set in one place. The caller's callback waits in pickPhotoCallback between these steps.
 */
#include "social/photo/PhotoTriggerController.h"

#include "app/state/GameConstants.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/text/Localization.h"
#include "platform/device/Device.h"
#include "platform/gallery/Gallery.h"
#include "platform/permissions/Permissions.h"
#include "screens/game/ChangePhotoButtonController.h"
#include "screens/game/InGameScreen.h"
#include "screens/popups/GalleryAccessPopup.h"
#include "screens/popups/NativePopupController.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/analytics/AnalyticEvent.h"
#include "social/photo/PhotoCropper.h"

using Engine::Localization::Translate;
using Platform::IPermissions;
using Platform::Permission;
using Velmora::GUI::InGameScreen;

namespace {

constexpr int MAX_TEXTURE_SIZE = TriggerInGameSettingsPhoto::MAX_TEXTURE_SIZE;

}  // namespace

// Initialize runs here, so a route from the factory already listens to the change-photo buttons.
std::unique_ptr<IPhotoRoute> PhotoTriggerController::Make(const Needs& needs, Platform::Device& device) {
    auto controller = std::make_unique<PhotoTriggerController>(needs, device);
    controller->Initialize();
    return controller;
}

void PhotoTriggerController::Initialize() {
    const auto handler = &PhotoTriggerController::TriggersInGameScreen_OnChangePhotoButtonClickedEvent;
    InGameScreen::OnChangePhotoButtonClickedEvent.Add(this, handler);
    ChangePhotoButtonController::OnChangePhotoButtonClickedEvent.Add(this, handler);
}

void PhotoTriggerController::Dispose() {
    InGameScreen::OnChangePhotoButtonClickedEvent.Remove(this);
    ChangePhotoButtonController::OnChangePhotoButtonClickedEvent.Remove(this);
    if (PhotoSettings()) PhotoCropper::ReturnDefaultScale(*PhotoSettings()->slimeMaterial);
}

void PhotoTriggerController::TryToOpenPhoto(Engine::Callback<bool> callback) {
    // Stored before the request, because a granted permission goes on at once and the later steps
    // read the callback from this field.
    pickPhotoCallback = std::move(callback);
    WithPermission(&PhotoTriggerController::PickImage);
    SendAnalyticEventHelper::SendEvent(needs.photoTriggerSelectEvent);
}

bool PhotoTriggerController::IsPhotoAvailable() {
    // A saved photo counts only while the gallery is granted; withdrawing the permission makes
    // this false even if the photo is still there.
    return device.permissions->Check(IPermissions::GALLERY) == Permission::Granted &&
           TriggerInGameSettingsPhoto::IsAvailableSavedTexture(*device.gallery);
}

TriggerInGameSettingsPhoto* PhotoTriggerController::PhotoSettings() {
    // The settings are kept after the first successful lookup; while the result is null, each call
    // asks the catalogue again.
    if (!photoSlime) photoSlime = needs.dataCommutator.GetTriggerSettingsWithId(GameConstants::PHOTO_SLIME);
    return photoSlime ? dynamic_cast<TriggerInGameSettingsPhoto*>(photoSlime->inGameSettings.get()) : nullptr;
}

void PhotoTriggerController::WithPermission(void (PhotoTriggerController::*next)()) {
    const auto answered = [this, next](const std::vector<Permission>& answers) {
        // One permission is requested, so the first answer is the gallery's.
        answers.front() == Permission::Granted ? (this->*next)() : OpenSettings();
    };
    device.permissions->Request({IPermissions::GALLERY}, {this, answered});
}

void PhotoTriggerController::OpenSettings() {
    const auto answered = [this](bool opens) {
        if (opens) device.permissions->OpenAppSettings();
        // False whichever way the person answers, since no photo has been put on the slime by
        // then.
        pickPhotoCallback.CallOnce(false);
    };
    auto* popup = needs.guiManager.ShowPopup<GalleryAccessPopup>(PopupTypes::GalleryAccess);
    // Without a popup there is nobody to answer, so the refusal is reported at once.
    popup ? popup->RegisterCallback({this, answered}) : answered(false);
}

void PhotoTriggerController::PickImage() {
    // Before the first pick, the picker need not wait for the slime to be decoded.
    if (TriggerInGameSettingsPhoto::PhotoTexturePath().empty()) return PickNewImage();
    // A path is stored, but without settings of the photo kind there is no material to put the
    // photo on.
    if (!PhotoSettings()) return pickPhotoCallback.CallOnce(false);
    if (PhotoSettings()->IsAvailableCachedTexture()) {
        PickCachedImage();
    } else if (TriggerInGameSettingsPhoto::IsAvailableSavedTexture(*device.gallery)) {
        PickSavedImage();
    } else {
        return PickNewImage();  // Whatever toy is on screen keeps its controls until there is a photo.
    }
    RaiseChangeAvailabilityEvent();
}

void PhotoTriggerController::PickSavedImage() {
    const auto photo = TriggerInGameSettingsPhoto::LoadSavedTexture(*device.gallery);
    if (!photo || !PhotoSettings()) return;
    Engine::Material& material = *PhotoSettings()->slimeMaterial;
    // PickCachedImage does nothing but report success, so whenever the cache is filled the
    // material must get the texture and its fit as well.
    PhotoSettings()->cachedTexture = photo;
    material.SetMainTexture(photo);
    // A photo of 1000 by 1000 has aspect 1, which gives a tiling of (1.5, 2) and an offset of
    // (0.125, 0): an eighth is cut off on the left and on the right.
    PhotoCropper::ScaleMainTexture(material, photo->Width(), photo->Height());
    pickPhotoCallback.CallOnce(true);
}

void PhotoTriggerController::PickNewImage() {
    device.gallery->PickImage(MAX_TEXTURE_SIZE, {this, &PhotoTriggerController::MediaPickCallback});
}

void PhotoTriggerController::MediaPickCallback(const std::string& path) {
    if (path.empty()) return;
    // Loaded once as a test, so that an unreadable file does not replace the stored path.
    if (!device.gallery->LoadImage(path, MAX_TEXTURE_SIZE)) {
        return NativePopupController::ShowNativePopup(Translate("Photo/unreadable_title"),
                                                      Translate("Photo/unreadable_message"));
    }
    // LoadSavedTexture is given no path, so the new one has to be set before PickSavedImage runs.
    const auto saved = TriggerInGameSettingsPhoto::SetPhotoTexturePath(path);
    PickSavedImage();  // For this run at least.
    if (!saved) NativePopupController::ShowNotSaved("Photo/not_saved_title", saved);
}

void PhotoTriggerController::TriggersInGameScreen_OnChangePhotoButtonClickedEvent() {
    // Drops the callback of an earlier TryToOpenPhoto, which this pick would otherwise answer.
    pickPhotoCallback = {};
    WithPermission(&PhotoTriggerController::PickNewImage);
}
