/*
 * Answers at once if the alert was accepted earlier, and otherwise hands the callback to the popup
 * to answer.
 */
#include "screens/selection/WhisperPopupChecker.h"

#include "app/preferences/StatisticsManager.h"
#include "screens/selection/WhisperAlertPopup.h"
#include "screens/windows/GUIManagerBase.h"

void WhisperPopupChecker::HandleWhisperPopupShowing(Engine::Callback<bool> resultCallback) {
    if (StatisticsManager::IsWhisperAlertPopupShowed()) return resultCallback(true);
    ShowWhisperAlertPopup(std::move(resultCallback));
}

void WhisperPopupChecker::ShowWhisperAlertPopup(Engine::Callback<bool> resultCallback) {
    auto* popup = guiManager.ShowPopup<WhisperAlertPopup>(PopupTypes::WhisperAlert);
    // The callback is called here when no popup was shown, so the caller still gets an answer.
    popup ? popup->RegisterPopupCallback(std::move(resultCallback)) : resultCallback(false);
}
