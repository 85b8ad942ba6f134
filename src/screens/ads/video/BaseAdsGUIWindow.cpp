/*
 * Switches ad windows on and off through their object's active state, and sends the matching
 * analytics event when that state changes. A window listens to its close button only while
 * enabled, but the warning joins its two answer buttons once, in Awake.
 */
#include "screens/ads/video/BaseAdsGUIWindow.h"

#include "engine/ui/Button.h"

namespace Tessavo::Ads {

bool BaseAdsGUIWindow::IsShown() const {
    return Object().ActiveSelf();
}

void BaseAdsGUIWindow::Show() {
    if (IsShown()) return;
    if (showWindowEvent) showWindowEvent->SendEvent();
    Object().SetActive(true);
}

void BaseAdsGUIWindow::Hide() {
    if (!IsShown()) return;
    if (hideWindowEvent) hideWindowEvent->SendEvent();
    Object().SetActive(false);
}

void BaseAdsGUIWindow::OnEnable() {
    if (closeButton) closeButton->onClick.Add(this, &BaseAdsGUIWindow::CloseButton_OnClick);
}

void BaseAdsGUIWindow::OnDisable() {
    if (closeButton) closeButton->onClick.Remove(this);
}

void CloseVideoWarning::Awake() {
    // The callback is read at the click, so each showing can set a new one.
    closeVideoButton->onClick.Add(this, [this] { OnCloseVideoButtonClick.CallOnce(); });
    continueVideoButton->onClick.Add(this, [this] { OnContinueVideoButtonClick.CallOnce(); });
}

}  // namespace Tessavo::Ads
