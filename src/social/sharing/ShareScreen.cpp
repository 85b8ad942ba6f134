/*
 * Fills the share screen from one info struct and passes the answer of its two buttons to the
 * action in it. The info is held from SetupShareInfo until Deactivate.
 */
#include "social/sharing/ShareScreen.h"

void ShareScreen::Awake() {
    shareButton->OnClick.Add(this, [this] { Answer(true); });
    closeButton->onClick.Add(this, [this] { Answer(false); });
}

void ShareScreen::SetupShareInfo(ShareScreenInfo info) {
    currentInfo = std::move(info);
    shareButton->UpdateImage(currentInfo.isFaceBookShareAvalible);
    contentRawImage->SetSprite(currentInfo.picture);
    // At most one of the two messages shows; with the target None, both are hidden.
    slimeCreationMessage->SetActive(currentInfo.target == ShareInGameTarget::SlimeCreation);
    slimeMessage->SetActive(currentInfo.target == ShareInGameTarget::Slime);
    triggerName->SetText(currentInfo.triggerName);
}

void ShareScreen::Deactivate(bool isImmediately, Engine::Callback<> callback) {
    BaseGUIScreen::Deactivate(isImmediately, std::move(callback));
    // Lets go of the picture and of the action along with whatever it captured.
    currentInfo = {};
}

void ShareScreen::Answer(bool shares) {
    const auto action = currentInfo.action;  // It may close this screen, which forgets it.
    action(shares);
}
