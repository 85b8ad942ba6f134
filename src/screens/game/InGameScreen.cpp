/*
 * Adds to the shared play screen a close button, a photo button and a share button that makes room
 * for the strip. Button clicks go out as static events, and the photo controls follow both the toy
 * shown and the photo's availability.
 */
#include "screens/game/InGameScreen.h"

#include "app/preferences/StatisticsManager.h"
#include "screens/game/ShareButton.h"
#include "screens/selection/SelectTriggerController.h"

namespace Velmora::GUI {

void InGameScreen::Awake() {
    PlayScreenBase::Awake();
    // Kept as the base height, because ShowTrigger moves the button.
    shareButtonYPos = shareButtonRect->AnchoredPosition().y;
    changePhotoButton->onClick.Add(this, [] { OnChangePhotoButtonClickedEvent.Raise(); });
    shareButton->OnClick.Add(this, [] { OnShareButtonClicked.Raise(); });
    closeButton->onClick.Add(this, [this] { BackButton_OnClick(); });
    selectTriggerController->OnPhotoAvailabilityChanged.Add(
        this, &InGameScreen::PhotoTriggerController_OnPhotoAvailabilityChanged);
}

void InGameScreen::ShowTrigger(const TriggerRecord& trigger) {
    PlayScreenBase::ShowTrigger(trigger);
    const bool isPhotoSlime = trigger->triggerType == TriggerType::Photo3DTrigger;
    // For any toy but the photo slime the status is false, which shows the ordinary controls.
    PhotoTriggerController_OnPhotoAvailabilityChanged(isPhotoSlime && selectTriggerController->IsPhotoAvailable());
    shareButton->Object().SetActive(true);

    const bool hasStrip = StatisticsManager::AvailableTriggerIds.size() != 1;
    // Computed from the saved height, so repeated calls do not add up: 100 with an offset of 60
    // gives 160 each time.
    if (hasStrip)
        shareButtonRect->SetAnchoredPosition(
            {shareButtonRect->AnchoredPosition().x, shareButtonYPos + shareButtonOffset});
    TopFade->SetActive(true);
    BottomFade->SetActive(hasStrip);
}

void InGameScreen::PhotoTriggerController_OnPhotoAvailabilityChanged(bool status) {
    PhotoContainer->SetActive(status);
    TriggerContainer->SetActive(!status);
}

}  // namespace Velmora::GUI
