/*
 * Ties one tile to a trigger and routes its taps by whether the trigger's bundle is loaded. A
 * loaded trigger goes to OnScrollSlotClicked; otherwise the load checker is put into its loading
 * state, or an alert says that there is no connection. The checker answers through the two
 * callbacks set in Init, which refresh the lock or explain the failure.
 */
#include "screens/slots/TriggerUISlot.h"

#include <cerrno>

#include "app/network/NetworkController.h"
#include "content/download/TriggerLoadChecker.h"
#include "engine/di/Container.h"
#include "engine/text/Localization.h"
#include "screens/popups/NativePopupController.h"
#include "screens/slots/LockImage.h"
#include "screens/slots/ScrollIcon.h"
#include "services/ads/InGameComponentsAvailabilityInfo.h"

using namespace Engine;

namespace {

constexpr float SELECTION_SECONDS = 0.2f;

}  // namespace

void TriggerUISlot::Init(TriggerRecord settings, float selectedScale) {
    slotSettings = std::move(settings);
    scaleMultiplier = selectedScale;
    // The record must not be null, since Id() reads through it.
    Object().name = Id();
    // Done at once, so that a slot given another trigger does not carry over the last one's
    // selection or a running tween.
    Deselect(true);
    triggerLoadChecker->Init(Id(), slotSettings->bankName, slotSettings->storageType == StorageType::Embeded);
    triggerLoadChecker->OnBundleLoadedSuccessfully = {this, [this] { UpdateLockImage(true); }};
    triggerLoadChecker->OnBundleLoadFailed = {this, &TriggerUISlot::OnDownloadFailed};
    scrollIcon->SetTriggerSlotIcon(slotSettings.get());
    UpdateLockImage(false);
}

void TriggerUISlot::Inject(Container& container) {
    networkController = &container.Get<Tessavo::Network::NetworkController>();

    using Unlocks = InGameComponentsAvailabilityInfo;
    for (const char* listId : {Unlocks::AD_TRIGGERS_ID, Unlocks::SHARE_APP_TRIGGERS_ID}) {
        Unlocks* unlocks = container.Find<Unlocks>(listId);
        if (!unlocks) continue;
        unlocks->OnComponentBecomeAvailableEvent.Add(this, [this](const std::string& id) {
            // The slot listens from Inject on, possibly before it has a trigger. The id is
            // compared when the event comes, so the handler stays right after another Init.
            if (slotSettings && id == Id()) UpdateLockImage(false);
        });
        unlocks->OnAllComponentsBecomAvailableEvent.Add(this, [this](LockingType type) {
            if (type == LockingType::ShareAppTriggers) UpdateLockImage(false);
        });
    }
}

void TriggerUISlot::OnEnable() {
    enablingButton->onClick.Add(this, &TriggerUISlot::EnablingButton_OnClick);
    UpdateLockImage(false);
    triggerLoadChecker->UpdateLoadingState();
}

void TriggerUISlot::OnDisable() {
    enablingButton->onClick.Remove(this);
}

void TriggerUISlot::UpdateLockImage(bool isForcibly) {
    // The null check lets OnEnable come before Init. Unless forced, the lock stays as it was while
    // the content is not loaded.
    if (slotSettings && (isForcibly || triggerLoadChecker->IsTriggerLoaded())) lockImage->UpdateLockImage();
}

void TriggerUISlot::EnablingButton_OnClick() {
    triggerLoadChecker->IsTriggerLoaded() ? OnScrollSlotClicked(*this) : HandleLoadableTriggerClick();
}

void TriggerUISlot::HandleLoadableTriggerClick() {
    if (!networkController->IsInternetReachable()) return NativePopupController::ShowNoConnection();
    triggerLoadChecker->SetLoadingIconState(LoadingIconStates::Loading);
}

void TriggerUISlot::OnDownloadFailed(int code) {
    // The codes are errno values; one that is neither of these two gets the general failure
    // message.
    if (code == ENETUNREACH) return NativePopupController::ShowNoConnection();
    if (code == ENOSPC) {
        return NativePopupController::ShowNativePopup(Localization::Translate("StorageSpace/no_room.header"),
                                                      Localization::Translate("StorageSpace/no_room.message"));
    }
    NativePopupController::ShowNativePopup(Localization::Translate("BundleDownload/failed.header"),
                                           Localization::Translate("BundleDownload/failed.message"));
}

void TriggerUISlot::ShowSelection(bool selected, bool isImmediate) {
    isSelected = selected;
    // The old tween would otherwise go on writing the emphasis against the new one.
    selectionTween.Kill();
    const float target = selected ? 1 : 0;
    if (isImmediate) return SetEmphasis(target);
    selectionTween = Tween::To(*this, &TriggerUISlot::emphasis, &TriggerUISlot::SetEmphasis, target, SELECTION_SECONDS);
}

void TriggerUISlot::SetEmphasis(float value) {
    emphasis = value;
    // With a multiplier of 1.3, an emphasis of 0 gives scale 1, 0.5 gives 1.15 and 1 gives 1.3.
    scrollIcon->GetTransform().SetLocalScale(Vec3(std::lerp(1.0f, scaleMultiplier, value)));
    for (const auto& mark : selectionMarks) mark->SetAlpha(value);
}
