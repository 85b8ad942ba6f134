/*
 * Ties scene names to the functions that build them. `App::Start` calls it before it checks the
 * wanted name, and a name that isn't in the list ends the start with a message.
 */
#include "scenes/SceneList.h"

#include "app/state/GameConstants.h"
#include "engine/di/Scenes.h"
#include "scenes/creation/CreationScene.h"
#include "scenes/demo/AdsScene.h"
#include "scenes/demo/BundleScenes.h"
#include "scenes/demo/KitScene.h"
#include "scenes/demo/ReportingScene.h"
#include "scenes/demo/SocialScene.h"
#include "scenes/entry/EntryScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/onboarding/OnBoardingScene.h"
#include "scenes/play/PlayScene.h"

namespace Velmora {

// Hands over the builders without calling them. The demonstrations are registered in ordinary runs
// too, since nothing here looks at the development flag.
void RegisterScenes() {
    // The app's own scenes.
    Engine::Scenes::Register(GameConstants::PRIVACY_POLICY_SCENE, BuildEntryScene);
    Engine::Scenes::Register(GameConstants::ONBOARDING_SCENE, BuildOnBoardingScene);
    // The two onboarding names have separate builders, so a change to one scene's entry leaves the
    // other alone.
    Engine::Scenes::Register(GameConstants::ONBOARDING_SCENE_UPDATE, BuildOnBoardingUpdateScene);
    Engine::Scenes::Register(GameConstants::SLIME_CREATION_SCENE, BuildCreationScene);
    Engine::Scenes::Register(GameConstants::MAIN_SCENE, BuildHomeScene);
    Engine::Scenes::Register(GameConstants::INGAME_SCENE, BuildPlayScene);

    // Demonstrations, opened with --dev --scene.
    Engine::Scenes::Register("Kit", BuildKitScene);
    Engine::Scenes::Register(BUNDLES_SCENE, BuildBundlesScene);
    Engine::Scenes::Register("TestScena", BuildBundledScene);
    Engine::Scenes::Register("Reporting", BuildReportingScene);
    Engine::Scenes::Register("Ads", BuildAdsScene);
    Engine::Scenes::Register("Social", BuildSocialScene);
}

}  // namespace Velmora
