#pragma once

#include "content/settings/TriggerSettings.h"
#include "platform/device/Device.h"
#include "screens/selection/IPhotoRoute.h"

/// Gets a photo onto the photo slime: the one in memory, else the one picked in an earlier run, else a new one.
/// Its listeners end with it; the photo and its fit stay on the material.
class PhotoTriggerController final : public IPhotoRoute, public Engine::Tracked {
public:
    /// As the gate's `IPhotoRoute::Factory`, on the app's device.
    static std::unique_ptr<IPhotoRoute> Make(const Needs& needs, Platform::Device& device);

    PhotoTriggerController(Needs needs, Platform::Device& device) : needs(std::move(needs)), device(device) {}

    void Initialize();
    /// Also takes the fit off the material.
    void Dispose();

    /// `callback` gets false when the person was offered the settings, and nothing when they cancel the pick.
    void TryToOpenPhoto(Engine::Callback<bool> callback) override;
    bool IsPhotoAvailable() override;

private:
    /// Null when the catalogue's photo slime is of another kind.
    TriggerInGameSettingsPhoto* PhotoSettings();

    /// Goes on at once where the gallery is granted.
    void WithPermission(void (PhotoTriggerController::*next)());
    void OpenSettings();
    void PickImage();
    void PickCachedImage() { pickPhotoCallback.CallOnce(true); }
    void PickSavedImage();
    void PickNewImage();
    void MediaPickCallback(const std::string& path);
    void RaiseChangeAvailabilityEvent() { needs.onPhotoAvailabilityChanged(IsPhotoAvailable()); }
    void TriggersInGameScreen_OnChangePhotoButtonClickedEvent();

    Needs needs;
    Platform::Device& device;
    std::shared_ptr<TriggerSettings> photoSlime;
    Engine::Callback<bool> pickPhotoCallback;
};
