/*
 * Drives the running app by scripted taps and waits through the ad scene, and checks what a person
 * would see and hear: texts, screenshots and recorded sound. The fixture owns the phone, and a
 * test's steps share one app, so each step starts from the screen the last one left.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"

using namespace testing;

namespace {

class AdsJourney : public Test {
protected:
    Drive& StartDemonstration() {
        Drive& app = phone.Start({"--dev", "--scene", "Ads"});
        app.Do("wait 0.5");
        return app;
    }

    /// Whether anything sounds in the second half of the next second.
    bool IsAudible(Drive& app) {
        constexpr size_t HEADER_BYTES = 44;
        // Both recordings go to one path, so the second replaces the first and is the only one
        // read. A single non-zero byte past the header counts as sound.
        const std::string record = "sound " + (phone.folder / "sound.wav").string();
        app.DoAll({"wait 0.5", record, "wait 0.5", record});
        return phone.folder.Read("sound.wav").find_first_not_of('\0', HEADER_BYTES) != std::string::npos;
    }

    Phone phone;
};

TEST_F(AdsJourney, TheInHouseVideoCountsDownMutesPausesAndEndsOnItsBanner) {
    Drive& app = StartDemonstration();
    app.DoAll({"tap ToyOfferButton", "until shown WatchButton"});
    EXPECT_TRUE(app.ShowsText("Gold"));
    app.DoAll({"tap WatchButton", "wait 0.6"});
    EXPECT_EQ(app.Text("SecondsLeft"), "10");
    const Engine::Bitmap early = app.Shot();
    EXPECT_TRUE(IsAudible(app));

    app.Do("tap MuteToggle");
    EXPECT_FALSE(IsAudible(app));
    app.DoAll({"tap MuteToggle", "tap CloseVideoButton"});
    const std::string atPause = app.Text("SecondsLeft");
    EXPECT_FALSE(IsAudible(app));
    // Longer than the ten seconds on the counter, so a countdown that ran on behind the pause
    // would have ended by now.
    app.Do("wait 12");
    EXPECT_EQ(app.Text("SecondsLeft"), atPause);

    app.DoAll({"tap ContinueVideoButton", "pause on", "wait 12", "pause off"});
    EXPECT_TRUE(IsAudible(app));
    const Engine::Bitmap late = app.Shot();
    const auto middle = [](const Engine::Bitmap& shot) {
        // Leaves out the top and bottom 200 rows, so that a change there, such as in a text, can't
        // pass for a moving picture.
        return std::vector(shot.pixels.begin() + shot.width * 200, shot.pixels.end() - shot.width * 200);
    };
    EXPECT_TRUE(middle(early) != middle(late)) << "the picture stands still";

    app.Do("until shown EndBanner");
    EXPECT_FALSE(app.IsShown("CloseVideoButton") || app.IsShown("MuteToggle"));
    app.DoAll({"tap GetAppButton", "tap CloseBannerButton"});
    EXPECT_THAT(phone.Opened(1), ElementsAre("https://example.org/quillet/mirrowen"));
    EXPECT_EQ(app.Text("Result"), "Result: Success");
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(AdsJourney, TheOfferShowsTheToyBehindItEveryTime) {
    Drive& app = StartDemonstration();
    // The mean colour between the toy's name and the offer's card, where the toy glides on.
    const auto shownColour = [&app] {
        app.DoAll({"tap ToyOfferButton", "until shown WatchButton", "wait 0.5"});
        const Engine::Bitmap shot = app.Shot();
        // Waiting until the offer is gone makes the next call open it anew.
        app.DoAll({"tap NotNowButton", "until gone TriggerAdOffer"});
        constexpr int TOP = 260, BOTTOM = 580;
        Engine::Vec3 sum(0);
        for (int y = TOP; y < BOTTOM; ++y) {
            for (int x = 0; x < shot.width; ++x) sum += Engine::Vec3(shot.At(x, y));
        }
        return sum / float((BOTTOM - TOP) * shot.width);
    };
    const Engine::Vec3 first = shownColour();
    EXPECT_GT(first.r, first.b + 60) << "gold";
    for (int showing = 2; showing <= 3; ++showing) EXPECT_LT(glm::distance(shownColour(), first), 20) << showing;
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(AdsJourney, TheEmulatorRunsOutOrIsStopped) {
    Drive& app = StartDemonstration();
    const auto emulate = [&] {
        // Taps until the ad is up, at most 100 times, so that an ad that never comes can't loop
        // for ever.
        for (int tries = 0; tries < 100 && !app.IsShown("EmulatedAd"); ++tries) app.Do("tap EmulateButton");
    };
    emulate();
    // An ad left alone succeeds within 3.2 seconds, as checked below, so after 4 a stop that did
    // nothing would show.
    app.DoAll({"tap StopButton", "wait 4"});
    EXPECT_EQ(app.Text("Result"), "Result: Canceled");
    emulate();
    app.Do("wait 3.2");
    EXPECT_EQ(app.Text("Result"), "Result: Success");
}

TEST_F(AdsJourney, TheCreationOfferClosesOnEitherButtonButStaysWhileOffline) {
    Drive& app = StartDemonstration();
    app.DoAll({"tap CreationOfferButton", "tap NotNowButton", "until gone CreationAdOffer"});
    app.DoAll({"tap CreationOfferButton", "network off", "tap WatchButton", "tap AlertOkButton", "network on"});
    // WatchButton is tapped without opening the offer again, which works only if the offer
    // outlived the alert.
    app.DoAll({"tap WatchButton", "tap AdFinishButton", "until gone CreationAdOffer", "until gone AdPlaceholder"});
    EXPECT_EQ(app.Text("Result"), "Result: Success");
}

}  // namespace
