#include "scenes/entry/EntryScene.h"

#include "app/debug/LoggError.h"
#include "engine/scene/Scenes.h"
#include "screens/entry/TransitionScreenController.h"
#include "services/analytics/AnalyticsTable.h"

namespace Velmora {

using Tessavo::ApplicationUtils::LoggError;

void BuildEntryScene(Engine::SceneObject& root, Engine::Container&) {
    if (!Engine::Scenes::AppRoot().GetInChildren<LoggError>()) root.CreateChild("ErrorLog").Add<LoggError>();

    auto& transition = root.CreateChild("Transition").Add<TransitionScreenController>();
    transition.finishInitModulesEvent = AnalyticsTable::Event("finish_init_modules");
    transition.secondsCountParam = AnalyticsTable::IntParam("seconds_count");
    transition.choiseOnboardingSceneEvent = AnalyticsTable::Event("choose_onboarding_scene");
    transition.id_behaviour = AnalyticsTable::StringParam("id_behaviour");
    transition.key = "OnBrd";
    transition.variantForFirstScene = "1";
    transition.variantForSecontScene = "2";
}

}  // namespace Velmora
