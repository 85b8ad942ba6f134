/*
 * Takes the experiment's side from remote configuration, at once if the fetch is done and
 * otherwise when the keeper calls back. Without a keeper the side stays unchanged.
 */
#include "services/remoteconfig/ABTestController.h"

#include "app/preferences/AppPlayerPrefs.h"

using Tessavo::ApplicationUtils::AppPlayerPrefs;

bool ABTestController::IsOnBoardingShowingLogicABTestCompleted() {
    return AppPlayerPrefs::GetBool(SHOWING_ONBOARDING_LOGIC_KEY);
}

void ABTestController::SetIsOnBoardingShowingLogicABTestCompleted(bool isCompleted) {
    AppPlayerPrefs::SetBool(SHOWING_ONBOARDING_LOGIC_KEY, isCompleted);
}

void ABTestController::Initialize() {
    if (!remoteConfigKeeper) return;
    // The keeper does not replay its event, so a completed fetch is read here directly.
    if (remoteConfigKeeper->IsFetchComplete()) return RemoteConfigCallback();
    remoteConfigKeeper->Subscribe({this, &ABTestController::RemoteConfigCallback});
}

void ABTestController::Dispose() {
    if (remoteConfigKeeper) remoteConfigKeeper->UnSubscribe(this);
}

void ABTestController::InitializeOnBoardingLogicABTest(const std::string& keyFromRemote) {
    // Any other text, the empty one included, gives the base logic.
    currentLogicKey = keyFromRemote == WITHOUT_ONBOARDING ? WITHOUT_ONBOARDING : BASE_LOGIC_VALUE;
}

void ABTestController::RemoteConfigCallback() {
    InitializeOnBoardingLogicABTest(remoteConfigKeeper->GetStringValues(SHOWING_ONBOARDING_LOGIC_KEY));
}
