/*
 * Either button asks for the popup to be hidden and then answers the registered callback, but only
 * acceptance is saved to the statistics.
 */
#include "screens/selection/WhisperAlertPopup.h"

#include "app/preferences/StatisticsManager.h"

void WhisperAlertPopup::Awake() {
    okButton->onClick.Add(this, [this] { Answer(true); });
    cancelButton->onClick.Add(this, [this] { Answer(false); });
}

void WhisperAlertPopup::Answer(bool isAccepted) {
    NeedGUIHideWindow(this);
    resultCallback.CallOnce(isAccepted);
    if (isAccepted) StatisticsManager::SetIsWhisperAlertPopupShowed(true);
}
