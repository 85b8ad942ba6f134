#include "scenes/ads/PromoTemplates.h"
#include "support/AppTest.h"
#include "support/RecordingOpener.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace testing;

namespace {

using CrossPromotion = AppTest;

TEST_F(CrossPromotion, SlidesTheBannersPicturesRoundInOrder) {
    Start();
    Engine::Ref<CrossPromoBanner> banner;
    LoadScene([&](SceneObject& root, Container&) { banner = Velmora::PartnerBanner(Theme::GuiCanvas(root)); });
    Wait(4);
    for (const char* picture : {"partner_banner_0", "partner_banner_1", "partner_banner_2", "partner_banner_0"}) {
        EXPECT_EQ(banner->currentImage->GetSprite()->name, picture);
        EXPECT_EQ(banner->currentImage->GetRect().WorldRect(), banner->contentRoot->WorldRect());
        Wait(7);
    }
}

TEST_F(CrossPromotion, SlidesThePicturesEdgeToEdgeWithNoGapThroughTheCard) {
    Start();
    Engine::Ref<CrossPromoBanner> banner;
    LoadScene([&](SceneObject& root, Container&) { banner = Velmora::PartnerBanner(Theme::GuiCanvas(root)); });
    Wait(8.5f);  // Halfway through the first slide.
    const Rect leaving = banner->currentImage->GetRect().WorldRect();
    const Rect coming = banner->newImage->GetRect().WorldRect();
    ASSERT_GT(leaving.Max().x, banner->contentRoot->WorldRect().min.x);
    EXPECT_NEAR(leaving.Max().x, coming.min.x, 0.5f);
    EXPECT_LT(coming.min.x, banner->contentRoot->WorldRect().Max().x);
}

TEST_F(CrossPromotion, HidesThePhotoLinkForGoodOnceItIsUsed) {
    Engine::Ref<CrosspromoViewController> link;
    const auto showPhotoSlime = [&] {
        Start();
        LoadScene([&](SceneObject& root, Container&) { link = Velmora::PartnerLink(Theme::GuiCanvas(root)); });
        link->ChangeAvailability(true);
    };
    showPhotoSlime();
    const RecordingOpener& opener = RecordingOpener::Install(Device());
    ASSERT_TRUE(link->Object().ActiveSelf());
    for (int taps = 0; taps < 2; ++taps) link->linkButtons[0]->onClick.Raise();
    EXPECT_THAT(opener.addresses, ElementsAre("https://example.org/quillet/dravelo"));
    EXPECT_FALSE(link->Object().ActiveSelf());

    showPhotoSlime();
    EXPECT_FALSE(link->Object().ActiveSelf());
}

}  // namespace
