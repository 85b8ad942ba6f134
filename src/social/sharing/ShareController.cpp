/*
 * Runs a share from the picture to its end: captures the toy, shows the share screen, and on a yes
 * hands the bitmap to the share sheet. Closing the screen, the sheet's completion and a missing
 * screen or picture all lead to shareEndAction, which returns to the game where needed and tells
 * the caller. There is one picture and one end action, so a new start replaces those of the share
 * before.
 */
#include "social/sharing/ShareController.h"

#include "app/network/NetworkController.h"
#include "content/catalogue/DataCommutator.h"
#include "platform/device/Device.h"
#include "platform/sharing/ShareSheet.h"
#include "play/host/TriggerLoader.h"
#include "screens/game/InGameScreen.h"
#include "screens/game/TriggersInGameScreen.h"
#include "screens/popups/NativePopupController.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/environment/DeviceEnvironment.h"
#include "social/sharing/ScreenShotMaker.h"

using Velmora::GUI::InGameScreen;

ShareController::ShareController(SlimeScreenShotMaker& slimeScreenShotMaker, GUIManagerBase& guiManager,
                                 TriggerLoader& triggerLoader, DeviceEnvironment& deviceEnvironment,
                                 DataCommutator& dataCommutator, Tessavo::Network::NetworkController& networkController,
                                 Platform::Device& device)
    : slimeScreenShotMaker(slimeScreenShotMaker),
      guiManager(guiManager),
      triggerLoader(triggerLoader),
      deviceEnvironment(deviceEnvironment),
      dataCommutator(dataCommutator),
      networkController(networkController),
      device(device) {}

void ShareController::Initialize() {
    TriggersInGameScreen::OnShareButtonClicked.Add(this, &ShareController::TriggersInGameScreen_OnShareButtonClicked);
    InGameScreen::OnShareButtonClicked.Add(this, &ShareController::TriggersInGameScreen_OnShareButtonClicked);
    // The flag is ignored: whatever the sheet reports, the share is over.
    device.shareSheet->Completed.Add(this, [this](bool) { shareEndAction.CallOnce(); });
}

void ShareController::Dispose() {
    TriggersInGameScreen::OnShareButtonClicked.Remove(this);
    InGameScreen::OnShareButtonClicked.Remove(this);
    device.shareSheet->Completed.Remove(this);
    // Drops a share that is still open, so that its end cannot switch screens after this.
    shareEndAction = {};
}

void ShareController::TriggersInGameScreen_OnShareButtonClicked() {
    // The connection matters only when the Facebook app is installed; without the app, sharing
    // goes on offline too.
    const bool canShare = !deviceEnvironment.IsFacebookAppInstalled() || networkController.IsInternetReachable();
    canShare ? StartSharing(ShareInGameTarget::Slime) : NativePopupController::ShowNoConnection();
}

void ShareController::StartSharing(ShareInGameTarget target, Engine::Callback<> callback) {
    const bool isPlaying = target == ShareInGameTarget::Slime;
    // Taken before the share screen is shown, while the toy's screen is still up.
    screenShot = slimeScreenShotMaker.CaptureScreenshot(triggerLoader.CurrentCamera());
    shareEndAction = {this, [this, isPlaying, callback] {
                          // Only a share begun during play returns to the toy's screen; for
                          // another target, what follows is up to the callback.
                          if (isPlaying) guiManager.ShowScreen(ScreenTypes::TriggersInGame, true);
                          callback();
                      }};

    auto* screen = guiManager.ShowScreen<ShareScreen>(ScreenTypes::ShareScreen, false);
    // The end action is already set here, so a failure still brings the player back and reaches
    // the caller.
    if (!screen || !screenShot) return shareEndAction.CallOnce();
    // The screen gets a texture made from the picture; the bitmap itself stays in screenShot for
    // Decide.
    screen->SetupShareInfo({.action = {this, &ShareController::Decide},
                            .target = target,
                            .isFaceBookShareAvalible = deviceEnvironment.IsFacebookAppInstalled(),
                            .triggerName = isPlaying ? CurrentTriggerName() : "",
                            .picture = Engine::Sprite::Of(std::make_shared<Engine::Texture>(*screenShot))});
}

void ShareController::Decide(bool shares) {
    // A no ends the share here, while a yes ends it later through the sheet's Completed event.
    if (!shares) return shareEndAction.CallOnce();
    const bool aims = deviceEnvironment.IsFacebookAppInstalled();
    device.shareSheet->Share(*screenShot, aims ? DeviceEnvironment::FACEBOOK_APP_LINK : "");
}

std::string ShareController::CurrentTriggerName() const {
    // A trigger without a catalogue record gives an empty name, and the share goes on.
    const auto record = dataCommutator.GetTriggerUISettingsWithId(triggerLoader.CurrentTrigger().id);
    return record ? record->mainTitleName : "";
}
