/*
 * Counts play time and shows a promotion once it passes the limit. Update does the counting and
 * the showing, and both buttons send their own event and end in Hide. The popup starts hidden,
 * since OnEnable calls Hide before it connects the buttons.
 */
#include "screens/promo/PromoPopup.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"
#include "screens/windows/GUIManagerBase.h"

void PromoPopup::GoToPromoApplication() {
    goToPromoEvent->SendEvent();
    device->opener->Open(url);
    Hide();
}

void PromoPopup::SkipPromoApplication() {
    skipPromoEvent->SendEvent();
    Hide();
}

void PromoPopup::Hide() {
    hideWindowEvent->SendEvent();
    FadeTo(0);
    root->SetActive(false);
}

void PromoPopup::Inject(Engine::Container& container) {
    guiManagerBase = &container.Get<GUIManagerBase>();
    device = &container.Get<Platform::Device>();
}

void PromoPopup::OnEnable() {
    canvasGroup->SetAlpha(0);
    // This also sends the hide event, so one goes out at each enabling, before anything was shown.
    Hide();
    ok_button->onClick.Add(this, &PromoPopup::GoToPromoApplication);
    close_button->onClick.Add(this, &PromoPopup::SkipPromoApplication);
}

void PromoPopup::OnDisable() {
    ok_button->onClick.Remove(this);
    close_button->onClick.Remove(this);
}

void PromoPopup::Update() {
    const BaseGUIScreen* screen = guiManagerBase->ActiveScreen();
    const bool isPlaying =
        screen && screen->ScreenType() == ScreenTypes::TriggersInGame && !guiManagerBase->ActivePopup();
    // Time outside play is skipped but the timer is not reset: 20 seconds, an open popup and then
    // just over 10 more seconds bring up the promotion.
    if (wasShow || !isPlaying) return;
    timer += Engine::Time::Delta();
    if (timer <= TIME_FOR_SHOW) return;
    showWindowEvent->SendEvent();
    FadeTo(1);
    root->SetActive(true);
    wasShow = true;
}

void PromoPopup::FadeTo(float alpha) {
    // The earlier fade is stopped first, so that two fades do not drive the same alpha.
    fade.Kill();
    fade = Engine::Tween::Fade(*canvasGroup, alpha, BaseGUIControl::FADE_SECONDS);
}
