/*
 * Switches a list of UI elements on or off together, as the photo slime comes into play and its
 * photo becomes available. While enabled, it listens to two events of the trigger selection: one
 * hands over the availability as it is, the other reports an activated trigger, whose type is
 * combined with a fresh query for the photo.
 */
#include "social/photo/PhotoSlimeInGameScreenElementsController.h"

#include "app/state/GameConstants.h"
#include "content/catalogue/TriggerUISettings.h"
#include "engine/di/Container.h"
#include "screens/selection/SelectTriggerController.h"

void PhotoSlimeInGameScreenElementsController::Inject(Engine::Container& container) {
    selectTriggerController = &container.Get<SelectTriggerController>();
}

void PhotoSlimeInGameScreenElementsController::OnEnable() {
    const auto showFor = [this](bool isPhotoSlime) {
        ChangePhotoSlimeElementsAvailability(isPhotoSlime && selectTriggerController->IsPhotoAvailable());
    };
    selectTriggerController->OnPhotoAvailabilityChanged.Add(
        this, &PhotoSlimeInGameScreenElementsController::ChangePhotoSlimeElementsAvailability);
    selectTriggerController->OnMaterialActivated.Add(this, [showFor](const TriggerRecord& trigger) {
        showFor(trigger->triggerType == TriggerType::Photo3DTrigger);
    });
    // A trigger may have been activated before this component was enabled, so the state is worked
    // out once from the last stored id.
    showFor(lastActivatedTriggerId->Value == GameConstants::PHOTO_SLIME);
}

void PhotoSlimeInGameScreenElementsController::OnDisable() {
    selectTriggerController->OnPhotoAvailabilityChanged.Remove(this);
    selectTriggerController->OnMaterialActivated.Remove(this);
}

void PhotoSlimeInGameScreenElementsController::ChangePhotoSlimeElementsAvailability(bool isAvailible) {
    for (const auto& element : photoTriggerUIElements) element->ChangeAvailability(isAvailible);
}
