#include <fmt/core.h>

#include "content/profile/PlayerProfileController.h"
#include "engine/core/Worker.h"
#include "engine/ui/Button.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "scenes/ads/AdTemplates.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/networks/VidnetAdsModule.h"
#include "services/analytics/AnalyticsTable.h"
#include "support/AppTest.h"

using namespace Engine;
using namespace testing;
using namespace Tessavo::Ads;
using enum AdvertisementResult;
using UnlockList = InGameComponentsAvailabilityInfo;

namespace {

class RewardedVideos : public AppTest {
protected:
    /// `network` is what the remote configuration names.
    void StartOn(const std::string& network) {
        cloud.Write("remoteConfig.json", fmt::format(R"({{"ads_provider": "{}"}})", network));
        std::filesystem::remove(data / "remoteConfigCache.json");
        Start(fmt::format(R"({{"storage": {{"url": "file://{}"}}}})", cloud.Path().string()));
        EnterScene();
    }

    void EnterScene() {
        LoadScene([this](SceneObject&, Container& container) { ads.InstallBindings(container); });
        Settle();
    }

    /// Half a second in step with the background, which a playing clip never lets settle.
    void Step() {
        for (int frame = 0; frame < 30; ++frame) {
            while (Worker::AnyBusy()) std::this_thread::yield();
            Frames();
        }
    }

    void Ask(const std::string& toy) {
        const auto keep = [this](AdvertisementResult result) { results.push_back(result); };
        Get<InGameAdvertisement>().ShowRewardedVideoForTrigger(toy, {this, keep});
        Step();
    }

    /// Waits for the button to show, presses it, and waits for what follows.
    void Press(const std::string& name) {
        SceneObject* button = nullptr;
        ASSERT_TRUE(Until([&] {
            for (SceneObject* root : Scenes::Roots()) button = button ? button : root->Find(name);
            return button && button->ActiveInHierarchy();
        })) << name;
        button->Get<Button>()->onClick.Raise();
        Step();
    }

    static bool IsUnlocked(const std::string& toy) {
        return Get<UnlockList>(UnlockList::AD_TRIGGERS_ID).IsComponentAvalible(toy);
    }

    TempFolder cloud;
    Velmora::Scripts::AdvertisementInGame::AdvertisementInGameInstaller ads = Velmora::InGameAds();
    std::vector<AdvertisementResult> results;
};

TEST_F(RewardedVideos, GiveEachOutcomeOneResultAndUnlockForGoodOnlyOnSuccess) {
    struct Case {
        const char* source;
        std::vector<const char*> presses;
        AdvertisementResult result;
    };
    const Case cases[] = {
        {"AdMob", {"AdFinishButton"}, Success},
        {"AdMob", {"AdSkipButton"}, Canceled},
        {"AdMob", {"AdLeaveButton"}, Canceled},
        {"AdMob", {"AdFailButton"}, Canceled},
        {"VidnetAds", {"AdFinishButton"}, Success},
        {"VidnetAds", {"AdSkipButton"}, Canceled},
        {"VidnetAds", {"AdFailButton"}, Canceled},
        {"in-house", {"CloseVideoButton", "QuitVideoButton"}, Canceled},
        {"in-house", {"CloseVideoButton", "ContinueVideoButton", "CloseBannerButton"}, Success},
    };
    for (const Case& row : cases) {
        const std::string toy = fmt::format("toy{}", &row - cases);
        SCOPED_TRACE(fmt::format("{} on {}", row.presses.back(), row.source));
        ads.settings.isOnlyCustomAds = row.source == std::string("in-house");
        StartOn(row.source);
        for (int showing = 0; showing < 2; ++showing) {
            results.clear();
            Ask(toy);
            Ask("asked for meanwhile");
            EXPECT_THAT(results, IsEmpty());
            for (const char* button : row.presses) Press(button);
            EXPECT_THAT(results, ElementsAre(row.result));
        }
        EXPECT_EQ(AnalyticsTable::StringParam(Params::AdResult)->Value, NameOf(row.result));

        StartOn(row.source);
        EXPECT_EQ(IsUnlocked(toy), row.result == Success);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RewardedVideos, ComeFromTheNetworkThatTheRemoteConfigurationNamesExactly) {
    for (const std::string network : {"VidnetAds", "vidnetads", ""}) {
        StartOn(network);
        bool isSecondNetwork = false;
        Get<Brenquil::Ads::VidnetAdsPlugin::VidnetAdsModule>().AdLoadedEvent.Add(this,
                                                                                 [&](auto) { isSecondNetwork = true; });
        Get<AdvertisingManager>().PreparationContent();
        EXPECT_EQ(isSecondNetwork, network == "VidnetAds");
    }
}

TEST_F(RewardedVideos, AreNotAvailableWithoutANetworkOrWithAdsSwitchedOff) {
    ads.settings.isOnlyCustomAds = false;
    Start(R"({"modules": {"isEnableAds": false}})");
    EnterScene();
    Ask("toy");
    fitDevice = [](Platform::Device& device) {
        device.reachability = std::make_shared<Platform::SwitchedReachability>(false);
    };
    StartOn("AdMob");
    Ask("toy");
    EXPECT_THAT(results, ElementsAre(NotAvailable, NotAvailable));
}

TEST_F(RewardedVideos, KeepTheViewersRequestWhenAnotherComesDuringTheAd) {
    StartOn("AdMob");
    for (int request = 0; request < 2; ++request) {
        Get<IAdvertisementController>().ShowRewardedVideo({this, [this](auto result) { results.push_back(result); }});
        Settle();
    }
    Press("AdFinishButton");
    EXPECT_THAT(results, ElementsAre(AlreadyShowing, Success));
}

TEST_F(RewardedVideos, DropAnOutcomeThatComesAfterTheirSceneHasGone) {
    ads.settings.isOnlyCustomAds = false;
    for (const char* network : {"AdMob", "VidnetAds"}) {
        StartOn(network);
        Ask("toy");
        EnterScene();
        Press("AdFinishButton");
        EXPECT_THAT(results, IsEmpty());
        EXPECT_FALSE(IsUnlocked("toy"));
    }
}

TEST_F(RewardedVideos, EndWithOneResultWhenTheClipIsMissingOrDamaged) {
    StartOn("AdMob");
    const std::string good = Resources::Load<TextAsset>("ad_clip")->bytes;
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;
    const auto clipOf = [](std::string bytes) {
        return RewardedVideo::Settings{LazyAsset("clip", std::make_shared<TextAsset>("clip", std::move(bytes)))};
    };
    const std::vector<RewardedVideo::Settings> lists[] = {{},
                                                          {{LazyAsset<TextAsset>("no such clip")}},
                                                          {clipOf("not a video")},
                                                          {clipOf(good.substr(0, good.size() / 2))},
                                                          {clipOf(flipped)}};
    for (const auto& clips : lists) {
        ads.customAdsSettings.rewardedVideoSettings = clips;
        EnterScene();
        results.clear();
        Ask("toy");
        EXPECT_THAT(results, ElementsAre(NotAvailable));
        EXPECT_FALSE(IsUnlocked("toy"));
    }
}

}  // namespace
