/*
 * Adds settings, library, creation, clearing and auto-play controls to the shared play screen.
 * Most clicks are only relayed to static events, which other classes act on. Auto-play is a shared
 * value whose updates change the button's picture. Hints exist only between Activate and
 * Deactivate.
 */
#include "screens/game/TriggersInGameScreen.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/di/Container.h"
#include "play/host/TriggerClearable.h"
#include "play/sound/AutoPlayValue.h"
#include "screens/game/ShareButton.h"
#include "screens/hints/CreateSlimeImageHintController.h"
#include "screens/strip/TriggerScrollController.h"
#include "services/analytics/EventData.h"

using namespace Engine;

namespace {

// The handler keeps a reference to `to`, so that event must outlive the button; the events passed
// in here belong to classes, not to objects.
void Relay(Event<>& from, const Tracked* owner, const Event<>& to) {
    from.Add(owner, [&to] { to.Raise(); });
}

}  // namespace

void TriggersInGameScreen::Activate(bool isImmediately, Callback<> callback) {
    PlayScreenBase::Activate(isImmediately, std::move(callback));
    // Inject sets the value before Awake adds the handler, so the picture is brought up to date
    // here.
    IsAutoPlayEnabled_OnValueUpdate(isAutoPlayEnabled->Value());
    isLibrary->Value = 0;
    CreateHints();
}

void TriggersInGameScreen::Deactivate(bool isImmediately, Callback<> callback) {
    PlayScreenBase::Deactivate(isImmediately, std::move(callback));
    DestroyHints();
}

void TriggersInGameScreen::Inject(Container& container) {
    PlayScreenBase::Inject(container);
    isLibrary = container.Get<EventData>(EventData::MAIN_SCENE_ID).GetIntParamByKey(Params::IsLibraryParam);
    // The value is a shared object and may still be on from elsewhere.
    isAutoPlayEnabled->SetValue(false);
}

void TriggersInGameScreen::Awake() {
    PlayScreenBase::Awake();
    Relay(settingsButton->onClick, this, OnSettingsButtonClick);
    Relay(triggersLibraryButtonTop->onClick, this, OnTriggersLibraryButtonClick);
    Relay(triggersLibraryButtonBottom->onClick, this, OnTriggersLibraryButtonClick);
    Relay(createTriggerButton->onClick, this, OnCreateTriggerButtonClick);
    Relay(shareButton->OnClick, this, OnShareButtonClicked);
    Relay(clearButton->onClick, this, TriggerClearable::ResetEffect);
    autoPlayButton->onClick.Add(this, [this] { isAutoPlayEnabled->SetValue(!isAutoPlayEnabled->Value()); });
    isAutoPlayEnabled->OnValueUpdate.Add(this, &TriggersInGameScreen::IsAutoPlayEnabled_OnValueUpdate);
}

void TriggersInGameScreen::OnDisable() {
    PlayScreenBase::OnDisable();
    // Playing does not go on once the screen is disabled, and the update handler puts the picture
    // back.
    isAutoPlayEnabled->SetValue(false);
}

void TriggersInGameScreen::SelectFirstTrigger() {
    // With no active toy yet there is no id to look for, so the strip picks its own initial slot.
    // Otherwise the toy from before is selected again.
    if (StatisticsManager::ActiveTriggerId.empty()) return triggerScrollController->ActivateInitialSlot();
    PlayScreenBase::SelectFirstTrigger();
}

void TriggersInGameScreen::ShowTrigger(const TriggerRecord& trigger) {
    PlayScreenBase::ShowTrigger(trigger);
    // Decided anew for each toy, as not all of them can be cleared.
    clearButton->Object().SetActive(trigger->isClearable);
}

void TriggersInGameScreen::IsAutoPlayEnabled_OnValueUpdate(bool isOn) {
    autoPlayImage->SetSprite(isOn ? onAutoPlaySprite : offAutoPlaySprite);
}

void TriggersInGameScreen::CreateHints() {
    // A second activation without a Deactivate between would otherwise leave two sets of hints.
    DestroyHints();
    if (!StatisticsManager::IsFingerOnBoardingCompleted())
        hints.emplace_back(Instantiate(fingerHintTemplate, Object()));
    // Skips only the image hint; the finger hint above has its own condition.
    if (StatisticsManager::IsCreateSlimeImageHintShowed()) return;
    CreateSlimeImageHintController& hint = Instantiate(createSlimeHintTemplate, *hintSpawnPlace);
    // A click on the hint does the same as one on the create button.
    Relay(hint.hintButton->onClick, this, OnCreateTriggerButtonClick);
    hints.emplace_back(hint.Object());
}

void TriggersInGameScreen::DestroyHints() {
    // The list is emptied before anything is destroyed, so no reference to a destroyed hint stays
    // in it. Empty references are skipped.
    for (const auto& hint : std::exchange(hints, {})) {
        if (hint) Destroy(*hint);
    }
}
