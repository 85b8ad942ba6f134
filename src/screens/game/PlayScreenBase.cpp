/*
 * Keeps a play screen's controls in step with the toy on screen. Selecting a toy raises
 * OnMaterialActivated, and ShowTrigger then records it as active and updates the name, heart and
 * strip. The trigger host writes lastActivatedTriggerId separately, so when the two ids differ
 * after a load, the controls return to the toy that is really there. The first selection waits
 * until the icons are ready.
 */
#include "screens/game/PlayScreenBase.h"

#include "app/preferences/StatisticsManager.h"
#include "app/state/GameConstants.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/di/Scenes.h"
#include "screens/game/ShareButton.h"
#include "screens/popups/NativePopupController.h"
#include "screens/selection/SelectTriggerController.h"
#include "screens/slots/TriggerUISlotNamed.h"
#include "screens/strip/TriggerScrollController.h"
#include "services/environment/DeviceEnvironment.h"

using namespace Engine;

void PlayScreenBase::Activate(bool isImmediately, Callback<> callback) {
    BaseGUIScreen::Activate(isImmediately, std::move(callback));
    shareButton->UpdateImage(deviceEnvironment->IsFacebookAppInstalled());
    // Before Setup the strip has no selection to restore, and an empty id means that no toy is on
    // screen yet.
    if (!isSetup || lastActivatedTriggerId->Value.empty()) return;
    triggerScrollController->SelectTriggerWithId(lastActivatedTriggerId->Value, false);
    ShowTriggerOnScreen();
}

void PlayScreenBase::Inject(Container& container) {
    dataCommutator = &container.Get<DataCommutator>();
    iconsLoader = &container.Get<Velmora::Scripts::Triggers::IconsLoader>();
    deviceEnvironment = &container.Get<DeviceEnvironment>();
    selectTriggerController = &container.Get<SelectTriggerController>();
}

void PlayScreenBase::Awake() {
    backButton->onClick.Add(this, &PlayScreenBase::BackButton_OnClick);
    favoriteToggle->onValueChanged.Add(this, &PlayScreenBase::FavoriteToggle_OnValueChange);
    // Owned by the share button, since it is the button's method that gets called.
    deviceEnvironment->OnFacebookAppAvailabilityChanged.Add(shareButton.Get(), &ShareButton::UpdateImage);
}

void PlayScreenBase::OnEnable() {
    selectTriggerController->OnMaterialActivated.Add(this, &PlayScreenBase::ShowTrigger);
    // Only noted here; LateUpdate compares the ids once the frame's announcements are over.
    SelectTriggerController::OnTriggerSelectedEvent.Add(this, [this] { hasLoadEnded = true; });
}

void PlayScreenBase::Start() {
    iconsLoader->IsReady() ? Setup() : iconsLoader->Ready.Add(this, &PlayScreenBase::Setup);
}

/// A toy that failed to load has left another on screen. A load can end before its selection has been announced in
/// full, so this is looked at only late in the frame.
void PlayScreenBase::LateUpdate() {
    // If toy B fails to load over toy A, the active id is already B while the last activated one
    // is still A, so the controls go back to A.
    if (std::exchange(hasLoadEnded, false) && lastActivatedTriggerId->Value != StatisticsManager::ActiveTriggerId) {
        ShowTriggerOnScreen();
    }
}

void PlayScreenBase::OnDisable() {
    selectTriggerController->OnMaterialActivated.Remove(this);
    SelectTriggerController::OnTriggerSelectedEvent.Remove(this);
}

void PlayScreenBase::OnDestroy() {
    // The parameter is shared with the trigger host. Cleared, it cannot make a later screen take
    // this scene's toy for one on screen.
    lastActivatedTriggerId->Value.clear();
}

void PlayScreenBase::SelectFirstTrigger() {
    triggerScrollController->SelectTriggerWithId(StatisticsManager::ActiveTriggerId, true);
}

void PlayScreenBase::ShowTrigger(const TriggerRecord& trigger) {
    // Set before the heart changes, because the toggle's handler saves under this id. In the other
    // order the new toy's state could be saved for the previous one.
    StatisticsManager::ActiveTriggerId = trigger->id;
    ShowTriggerName(*materialNameText, *trigger);
    favoriteToggle->SetIsOn(dataCommutator->IsFavoriteTrigger(trigger->id));
    triggerScrollController->FollowTrigger(trigger->id);
}

void PlayScreenBase::BackButton_OnClick() {
    // Stored before the load, because TransitionScreenController reads it to choose the scene that
    // follows.
    StatisticsManager::NextSceneToLoad = GameConstants::MAIN_SCENE;
    Scenes::Load(GameConstants::PRIVACY_POLICY_SCENE);
}

void PlayScreenBase::Setup() {
    iconsLoader->Ready.Remove(this);
    // A second call must not set up the strip again or repeat the first selection.
    if (std::exchange(isSetup, true)) return;
    triggerScrollController->Setup();
    SelectFirstTrigger();
}

void PlayScreenBase::ShowTriggerOnScreen() {
    // An id that the catalogue does not know leaves the controls as they are.
    if (const TriggerRecord trigger = dataCommutator->GetTriggerUISettingsWithId(lastActivatedTriggerId->Value)) {
        ShowTrigger(trigger);
    }
}

void PlayScreenBase::FavoriteToggle_OnValueChange(bool isFavorite) {
    const std::string& id = StatisticsManager::ActiveTriggerId;
    const auto saved = isFavorite ? dataCommutator->AddToFavorites(id) : dataCommutator->RemoveFromFavorites(id);
    if (saved) return;
    // With the handler still attached, setting the toggle would start another save.
    favoriteToggle->onValueChanged.Remove(this);  // The heart goes back to what is saved, and asks nothing.
    favoriteToggle->SetIsOn(!isFavorite);
    favoriteToggle->onValueChanged.Add(this, &PlayScreenBase::FavoriteToggle_OnValueChange);
    NativePopupController::ShowNotSaved("Favorites/not_saved_title", saved);
}
