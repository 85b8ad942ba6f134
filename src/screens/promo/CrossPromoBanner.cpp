/*
 * Runs an endless slide show on two images that take turns. SlideForever waits and calls Slide,
 * which moves the shown image out and the next one in, then swaps their roles. A tap opens the
 * store link, and showing or hiding the screen sends the matching analytics event.
 */
#include "screens/promo/CrossPromoBanner.h"

#include "app/state/GameConstants.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"

using Engine::Tween;

void CrossPromoBanner::ChangeGUIComponentState(ComponentNotifyType componentNotifyType) {
    if (componentNotifyType == ComponentNotifyType::StartShow && showBannerEvent) showBannerEvent->SendEvent();
    if (componentNotifyType == ComponentNotifyType::StartHide && hideBannerEvent) hideBannerEvent->SendEvent();
}

void CrossPromoBanner::ContentButton_OnClick() {
    device->opener->Open(GameConstants::Link::ITUNES_QUILLET_MIRROWEN());
}

void CrossPromoBanner::OnEnable() {
    contentButton->onClick.Add(this, &CrossPromoBanner::ContentButton_OnClick);
    StartRoutine(SlideForever());
}

/// The first picture is decoded just before it is first drawn, since most visits never open the banner's screen.
void CrossPromoBanner::LateUpdate() {
    // The exchange makes this a one-time step, and it needs at least one sprite.
    if (std::exchange(hasPicture, true)) return;
    currentImage->SetSprite(sprites.front().Get());
}

void CrossPromoBanner::OnDisable() {
    contentButton->onClick.Remove(this);
    StopAllRoutines();
}

Engine::Routine CrossPromoBanner::SlideForever() {
    while (true) {
        // The wait covers the slide as well as the pause: 4 + 3 = 7 seconds from one start to the
        // next.
        co_await Engine::Seconds(changeImageDelay + changeImageDuration);
        Slide();
    }
}

void CrossPromoBanner::Slide() {
    // The index starts at 1 because the first picture is already up. Three sprites give 1, 2, 0,
    // 1; a single one gives 0 each time.
    newSpriteIndex %= sprites.size();
    newImage->SetSprite(sprites[newSpriteIndex++].Get());
    newImage->Object().SetActive(true);

    // Both images travel this same distance with the same easing, so the gap between them stays
    // constant: a width of 600 gives 630.
    const float distance = contentRoot->Size().x + spaceBetweenSlides;
    currentImage->GetRect().SetAnchoredPosition({0, 0});
    newImage->GetRect().SetAnchoredPosition({distance, 0});
    Tween::AnchorPosX(currentImage->GetRect(), -distance, changeImageDuration).SetEase(moveType);
    Tween::AnchorPosX(newImage->GetRect(), 0, changeImageDuration).SetEase(moveType).OnComplete(this, [this] {
        std::swap(currentImage, newImage);
    });
}
