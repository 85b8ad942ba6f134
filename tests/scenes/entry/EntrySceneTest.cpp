#include "app/preferences/StatisticsManager.h"
#include "app/state/GameConstants.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "scenes/entry/EntryScene.h"
#include "services/analytics/FacebookModule.h"
#include "support/AppTest.h"

using namespace Engine;
using Brenquil::Analytics::FacebookPlugin::FacebookModule;
using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

class EntryScene : public AppTest {
protected:
    EntryScene() {
        Start();
        for (const char* name : {GameConstants::MAIN_SCENE, GameConstants::INGAME_SCENE,
                                 GameConstants::ONBOARDING_SCENE, GameConstants::ONBOARDING_SCENE_UPDATE}) {
            Scenes::Register(name, [](SceneObject&, Container&) {});
        }
    }

    std::string Destination(Scenes::Builder entry = Velmora::BuildEntryScene) {
        LoadScene(std::move(entry));
        EXPECT_TRUE(Until([] { return Scenes::ActiveName() != "Test"; }));
        return Scenes::ActiveName();
    }
};

TEST_F(EntryScene, GoesToTheOnboardingUntilItIsDoneAndThenWhereItIsSent) {
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {false, "", "InGame", "OnBoarding(Update)"},
        {false, "1", "", "OnBoarding"},
        {false, "2", "", "OnBoarding(Update)"},
        {false, "3", "", "OnBoarding(Update)"},
        {true, "1", "", "MainScene"},
        {true, "", "InGame", "InGame"}};
    for (const auto& [isOnboarded, variant, next, expected] : cases) {
        StatisticsManager::SetIsOnBoardingCompleted(isOnboarded);
        AppPlayerPrefs::SetString("OnBrd", variant);
        StatisticsManager::NextSceneToLoad = next;
        EXPECT_EQ(Destination(), expected);
    }
}

TEST_F(EntryScene, WaitsForASocialNetworkThatNeverAnswersForUnderThreeSeconds) {
    struct MuteClient final : Platform::ISocialClient {
        void Initialize(Callback<>, Callback<bool>) override { Time::SetScale(0); }
        bool IsInitialized() const override { return false; }
        void ActivateApp() override {}
        void LogAppEvent(const std::string&, const Platform::EventParameters&) override {}
        void FetchDeferredAppLink(Callback<AppLink>) override {}
        void LogIn(const std::vector<std::string>&, Callback<LoginResult>) override {}
        bool IsLoggedIn() const override { return false; }
        void ShareLink(const std::string&, const std::string&, const std::string&, Callback<ShareResult>) override {}
    } client;
    Destination([&](SceneObject& root, Container& container) {
        container.BindInstance(std::make_shared<FacebookModule>(client, FacebookModule::Settings()));
        Velmora::BuildEntryScene(root, container);
    });
    EXPECT_THAT(Time::RealSinceStart(), testing::AllOf(testing::Gt(2), testing::Lt(3)));
}

TEST_F(EntryScene, DressesItsCoverAsTheDeepLinkChose) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"heart", "heart", true}, {"plain", "app_icon", false}, {"unknown", "app_icon", true}};
    for (const auto& [variant, picture, hasCaption] : cases) {
        AppPlayerPrefs::SetString("Cover", variant);
        LoadScene(Velmora::BuildEntryScene);
        SceneObject& cover = *Scenes::ActiveRoot().Find("LoadingCover");
        cover.SetActive(true);
        EXPECT_EQ(cover.Find("Logo")->Get<Image>()->GetSprite()->name, picture);
        EXPECT_EQ(cover.Find("Caption")->ActiveSelf(), hasCaption);
    }
}

}  // namespace
