/*
 * Keeps the partner links available until they have been used often enough. A tap is counted
 * first, then the links are withdrawn if the limit is reached, and the store page opens last.
 */
#include "screens/promo/CrosspromoViewController.h"

#include "app/preferences/StatisticsManager.h"
#include "app/state/GameConstants.h"
#include "engine/ui/Button.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"

bool CrosspromoViewController::IsNeedShow() {
    return StatisticsManager::CrossPromoQuilletPhotoTriggerUsedCount() < INTERACTION_NUMBER;
}

void CrosspromoViewController::ChangeAvailability(bool isAvailable) {
    // A repeated request sends no second event. Showing is refused once the limit is reached, but
    // hiding is always let through.
    if (isAvailable == IsAvailable() || (isAvailable && !IsNeedShow())) return;
    IAvailable::ChangeAvailability(isAvailable);
    (isAvailable ? showWindowEvent : hideWindowEvent)->SendEvent();
}

void CrosspromoViewController::OpenAppLink() {
    if (!IsAvailable()) return;
    StatisticsManager::SetCrossPromoQuilletPhotoTriggerUsedCount(
        StatisticsManager::OneMore(StatisticsManager::CrossPromoQuilletPhotoTriggerUsedCount()));
    // The new count has to be stored by now, because IsNeedShow reads it back: with a limit of 1,
    // the first tap already hides the links.
    if (!IsNeedShow()) ChangeAvailability(false);
    device->opener->Open(GameConstants::Link::ITUNES_QUILLET_DRAVELO());
}

void CrosspromoViewController::OnEnable() {
    for (const auto& button : linkButtons) button->onClick.Add(this, &CrosspromoViewController::OpenAppLink);
}

void CrosspromoViewController::OnDisable() {
    for (const auto& button : linkButtons) button->onClick.Remove(this);
}
