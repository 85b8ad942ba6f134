/*
 * Starts a pulse on the create button once two conditions hold together: enough local time has
 * passed and enough items have been selected. Selections are counted by an event handler and time
 * is polled in Update, and each path tests the shared MayPulse, so whichever condition is met last
 * starts the pulse. A click on the create button stops it and stores a flag that keeps MayPulse
 * false from then on.
 */
#include "screens/hints/CreateSlimeButtonScalerController.h"

#include "app/clock/TimeManager.h"
#include "app/preferences/StatisticsManager.h"
#include "engine/di/Container.h"
#include "screens/game/TriggersInGameScreen.h"
#include "screens/selection/SelectTriggerController.h"

void CreateSlimeButtonScalerController::Inject(Engine::Container& container) {
    timeManager = &container.Get<Tessavo::Time::TimeManager>();
}

void CreateSlimeButtonScalerController::Awake() {
    tweenScaler = Object().Get<TweenScaler>();
}

void CreateSlimeButtonScalerController::OnEnable() {
    SelectTriggerController::OnNewItemSelectedEvent.Add(
        this, [this](const std::string&, Engine::Callback<>) { OnTriggerSelected(); });
    TriggersInGameScreen::OnCreateTriggerButtonClick.Add(this, &CreateSlimeButtonScalerController::OnCreateButtonClick);
}

void CreateSlimeButtonScalerController::Update() {
    if (isTimeReached || timeManager->GetLocalTimeInMinutesFromStart() <= timeInMinutesToActivateTween) return;
    // Set before the call below, because MayPulse returns false while this flag is unset.
    isTimeReached = true;
    isActivated = MayPulse();
    if (isActivated) tweenScaler->ActivateScaler(false);
}

void CreateSlimeButtonScalerController::OnDisable() {
    SelectTriggerController::OnNewItemSelectedEvent.Remove(this);
    TriggersInGameScreen::OnCreateTriggerButtonClick.Remove(this);
}

bool CreateSlimeButtonScalerController::MayPulse() const {
    // The comparison is strict: with the default of 3, the fourth selection is the first that
    // counts as enough.
    return currentCountOfSwitches > countOfTriggerChangesToActivateTween && isTimeReached && !isActivated &&
           !StatisticsManager::IsCreateTriggerButtonScalerActivated();
}

void CreateSlimeButtonScalerController::OnTriggerSelected() {
    ++currentCountOfSwitches;
    if (MayPulse()) tweenScaler->ActivateScaler(false);
}

void CreateSlimeButtonScalerController::OnCreateButtonClick() {
    tweenScaler->DeactivateScaler();
    StatisticsManager::SetIsCreateTriggerButtonScalerActivated(true);
}
