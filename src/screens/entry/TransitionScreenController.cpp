/*
 * Decides when the entry scene is left and for where. Awake reports the launch time once per run.
 * Start either leaves at once or uncovers the privacy notice, and LaunchNextScene starts the
 * routine that waits briefly for the deep link and loads the chosen scene.
 */
#include "screens/entry/TransitionScreenController.h"

#include <chrono>

#include "app/network/NetworkController.h"
#include "app/preferences/StatisticsManager.h"
#include "app/state/AppStateHandler.h"
#include "app/state/GameConstants.h"
#include "engine/core/Time.h"
#include "engine/di/Scenes.h"
#include "engine/render/SceneFade.h"
#include "screens/entry/PrivacyViewController.h"
#include "services/analytics/FacebookModule.h"
#include "services/consent/PrivacyPolicyModule.h"

using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

/// The engine's clock starts with the first frame, and so misses the very time that is being reported.
const auto LAUNCH_TIME = std::chrono::steady_clock::now();

}  // namespace

void TransitionScreenController::LaunchNextScene() {
    // The flag goes up before the routine starts, so a second tap during the wait cannot start a
    // second load.
    if (!std::exchange(isLeaving, true)) StartRoutine(LoadNextScene());
}

void TransitionScreenController::Inject(Engine::Container& container) {
    privacyPolicyModule = container.Find<Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule>();
    facebookModule = container.Find<Brenquil::Analytics::FacebookPlugin::FacebookModule>();
    networkController = &container.Get<Tessavo::Network::NetworkController>();
}

void TransitionScreenController::Awake() {
    Engine::SceneFade::Hold(this);  // On a hop the last scene's picture stays up, and this scene is never seen.
    if (std::exchange(StatisticsManager::IsFinishInitModulesSend, true)) return;
    // Rounded up: 2.1 seconds are reported as 3.
    secondsCountParam->Value =
        int(std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - LAUNCH_TIME).count());
    finishInitModulesEvent->SendEvent();
}

void TransitionScreenController::Start() {
    if (!Brenquil::Controller::PrivacyViewController::IsDue(privacyPolicyModule)) return LaunchNextScene();
    AppStateHandler::SetNewState(AppState::PrivacyPolicy);
    Engine::SceneFade::Release(this);
}

Engine::Routine TransitionScreenController::LoadNextScene() {
    // With a start at 10.0 the wait ends by about 12.5, or sooner once the fetch completes or the
    // network is lost.
    const double deadline = Engine::Time::RealSinceStart() + DEEP_LINK_WAIT_SECONDS;
    while (IsDeepLinkOnItsWay() && Engine::Time::RealSinceStart() < deadline) co_await Engine::EndOfFrame();

    // Called even when onboarding is completed, because it also sends the choice event; its result
    // is then not used.
    const std::string onboardingScene = ChooseOnboardingScene();
    std::string next =
        StatisticsManager::IsOnBoardingCompleted() ? StatisticsManager::NextSceneToLoad : onboardingScene;
    if (next.empty()) next = GameConstants::MAIN_SCENE;
    Engine::Scenes::Load(next);
}

bool TransitionScreenController::IsDeepLinkOnItsWay() const {
    return networkController->IsInternetReachable() && facebookModule && !facebookModule->IsFetchDeepLinkComplete();
}

std::string TransitionScreenController::ChooseOnboardingScene() {
    if (key.empty() || !AppPlayerPrefs::HasKey(key)) return GameConstants::ONBOARDING_SCENE_UPDATE;
    const std::string variant = AppPlayerPrefs::GetString(key);
    // Any other value leaves the parameter as it was, but the event still goes out and the update
    // scene is chosen.
    if (variant == variantForFirstScene || variant == variantForSecontScene) id_behaviour->Value = variant;
    choiseOnboardingSceneEvent->SendEvent();
    return variant == variantForFirstScene ? GameConstants::ONBOARDING_SCENE : GameConstants::ONBOARDING_SCENE_UPDATE;
}
