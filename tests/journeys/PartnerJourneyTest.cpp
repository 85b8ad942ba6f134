/*
 * Drives the partner popup and banner by text commands and checks which links the phone opened.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"

using namespace testing;

namespace {

TEST(PartnerJourney, ThePopupComesAfterHalfAMinuteOfPlayOncePerVisit) {
    Phone phone;
    Drive& app = phone.Start();
    // 25 seconds of play and 10 in the library make 35, past the half minute, yet only the 25
    // count.
    app.DoAll(
        {"tap pink_slime", "until scene InGame", "until gone InGameSplash", "wait 25", "tap LibraryButton", "wait 10"});
    EXPECT_FALSE(app.IsShown("PartnerPopup")) << "time in the library does not count";
    app.DoAll({"tap CloseButton", "wait 2"});
    EXPECT_FALSE(app.IsShown("PartnerPopup"));
    // 25, 2 and 4 seconds of play add up to 31.
    app.Do("wait 4");
    ASSERT_TRUE(app.IsShown("PartnerPopup"));

    app.DoAll({"tap PartnerSkipButton", "wait 31"});
    EXPECT_FALSE(app.IsShown("PartnerPopup"));

    // Entering the scene again starts a new visit, so the popup may come once more.
    app.DoAll({"tap BackButton", "until scene MainScene", "tap pink_slime", "until scene InGame", "wait 32",
               "tap PartnerGoButton"});
    EXPECT_THAT(phone.Opened(1), ElementsAre("https://example.org/quillet"));
}

TEST(PartnerJourney, TheBannerInTheSettingsOpensTheStorePage) {
    Phone phone;
    phone.settings["links"]["mirrowen"] = "https://example.org/elsewhere";
    phone.Start().DoAll({"tap SettingsTab", "tap PartnerBanner"});
    EXPECT_THAT(phone.Opened(1), ElementsAre("https://example.org/elsewhere"));
}

}  // namespace
