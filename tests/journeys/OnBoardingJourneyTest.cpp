/*
 * Takes a new user through the onboarding pages by buttons and by drags, and checks which page
 * comes to rest, which scene follows, what is reported and whether anything sounds. Deep links and
 * remote configuration are put in the phone's settings before the app starts. The reports are read
 * from the journal after the app has quit, so a test asks for them when it has finished with that
 * run.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"

using testing::ElementsAre;

namespace {

class OnBoardingJourney : public testing::Test {
protected:
    Drive& Open(const std::string& scene = "OnBoarding(Update)", std::vector<std::string> options = {}) {
        Drive& app = phone.Start(std::move(options));
        app.DoAll({"until scene " + scene, "wait 1"});
        return app;
    }

    /// The page in the middle of the screen, from 1, once the strip has come to rest.
    static int PageShown(Drive& app) {
        app.Do("wait 0.6");
        // Judged by what is in sight: Tile4 stands for the first page and Pearl0 for the second.
        // The third is what remains when neither shows.
        return app.IsShown("Tile4") ? 1 : app.IsShown("Pearl0") ? 2 : 3;
    }

    /// Each of the onboarding's events, as its name and its parameters' values.
    std::vector<std::string> Reports() {
        phone.Quit();
        std::vector<std::string> reports;
        for (const auto& event : phone.Journal("analytics")) {
            // Values that are not strings leave no trace in the report. The prefix goes at the
            // end, so "onboarding_page_show" with "OnBoarding_0" becomes "page_show OnBoarding_0".
            std::string report = event["name"];
            for (const auto& value : event["parameters"])
                report += value.is_string() ? " " + value.get<std::string>() : "";
            if (report.starts_with("onboarding_")) reports.push_back(report.substr(report.find('_') + 1));
        }
        return reports;
    }

    bool IsSilent(Drive& app) {
        app.Do("sound " + (phone.folder / "heard.wav").string());
        // The size of a plain WAV header. Silence means that every byte after it is zero, which
        // also holds for a recording with no samples.
        constexpr size_t HEADER_BYTES = 44;
        return phone.folder.Read("heard.wav").find_first_not_of('\0', HEADER_BYTES) == std::string::npos;
    }

    Phone phone{Phone::User::New};
};

}  // namespace

TEST_F(OnBoardingJourney, NextLeadsThroughThePagesToHomeAndTheSecondRunGoesStraightThere) {
    Drive& app = Open();
    EXPECT_FALSE(IsSilent(app));
    app.DoAll({"tap Tile2", "tap NextButton", "wait 1", "tap Pearl1", "tap NextButton"});
    EXPECT_EQ(PageShown(app), 3);
    app.DoAll({"tap NextButton", "until scene MainScene", "wait 1"});
    EXPECT_EQ(app.Errors(), 0);
    // Each page reports its showing, its clicks, the step onward and its hiding, in that order,
    // before the next page reports anything. The list is exact, so an extra or doubled event fails
    // too.
    EXPECT_THAT(Reports(), ElementsAre("page_show OnBoarding_0", "button_click Tile : 2 OnBoarding_0",
                                       "button_click Next OnBoarding_0", "next OnBoarding_0", "page_hide OnBoarding_0",
                                       "page_show OnBoarding_1", "button_click Pearl1 OnBoarding_1",
                                       "button_click Next OnBoarding_1", "next OnBoarding_1", "page_hide OnBoarding_1",
                                       "page_show OnBoarding_2", "button_click Next OnBoarding_2", "next OnBoarding_2",
                                       "page_hide OnBoarding_2"));
    // The same phone once more: having finished the onboarding, it must come to the main scene
    // without it.
    phone.Start().Do("until scene MainScene");
}

TEST_F(OnBoardingJourney, OfflineThePagesFollowTheFingerAndSettleByDistanceOrByAFlick) {
    Drive& app = phone.Start({"--size", "440x1024"});
    app.DoAll({"network off", "until scene OnBoarding(Update)", "wait 1"});

    const float restingX = app.Place("Tile4").min.x;
    // The finger goes 30 and then 70 pixels to the left, and the tile must have moved by the full
    // 100, so none of the first move is lost. Held for 30 frames and let go, this short drag must
    // settle back on the first page.
    app.DoAll({"down 0 220 600", "frames 1", "move 0 190 600", "frames 1", "move 0 120 600", "frames 30"});
    EXPECT_NEAR(app.Place("Tile4").min.x, restingX - 100, 1);
    app.Do("up 0");

    struct Drag {
        const char* what;
        float fromX, toX;
        int frames, page;
    };
    EXPECT_EQ(PageShown(app), 1);
    // Each drag starts from the page the one before it left, so the order matters. Half of the 440
    // pixels is 220: slowly, 250 turns the page and 200 does not, while 200 in 6 frames does and
    // 140 in 6 does not. Drags past either end stay where they are.
    for (const Drag& drag : {Drag{"back from the first", 20, 420, 6, 1},
                             {"slowly past the middle", 400, 150, 40, 2},
                             {"slowly, not so far", 400, 200, 40, 2},
                             {"a short flick", 300, 100, 6, 3},
                             {"on from the last", 420, 20, 6, 3},
                             {"too short a flick", 100, 240, 6, 3},
                             {"a long flick back", 10, 430, 6, 2}}) {
        app.Swipe({drag.fromX, 600}, {drag.toX, 600}, drag.frames);
        EXPECT_EQ(PageShown(app), drag.page) << drag.what;
    }
    app.DoAll({"tap NextButton", "tap NextButton", "until scene MainScene"});
    EXPECT_THAT(Reports(), testing::Not(testing::Contains(testing::ContainsRegex("Tile|Pearl")))) << "a drag is no tap";
}

TEST_F(OnBoardingJourney, ADeepLinkPicksTheOtherScene) {
    phone.settings["deepLink"] = "velmora://start?OnBrd=1";
    EXPECT_TRUE(Open("OnBoarding").ShowsText("Squish, pop, stretch"));
}

TEST_F(OnBoardingJourney, ADeepLinkStillsTheIdleAnimations) {
    for (const bool moves : {true, false}) {
        Phone returning;
        returning.settings["deepLink"] = moves ? "velmora://start?OnBrdAn=1" : "velmora://start?OnBrdAn=0";
        Drive& app = returning.Start();
        app.DoAll({"until scene MainScene", "until shown Pearl", "wait 2"});
        // Two pictures 0.7 seconds apart differ exactly when the idle animations run. The wait
        // before the first lets the arrival at home finish, which would otherwise count as
        // movement.
        const Engine::Bitmap before = app.Shot();
        app.Do("wait 0.7");
        EXPECT_EQ(app.Shot().pixels != before.pixels, moves);
    }
}

TEST_F(OnBoardingJourney, ARemoteConfigurationThatHasArrivedSilencesPagesAndTiles) {
    // The folder is the remote storage for this test, reached through a file URL, so no host is
    // needed.
    phone.folder.Write("cloud/remoteConfig.json", R"({"isOnBoardingWithSounds": false})");
    phone.settings["storage"]["url"] = "file://" + (phone.folder / "cloud").string();
    phone.SetPreference("#TestedValue", 0);  // The notice holds the start while the configuration arrives.
    Drive& app = phone.Start();
    // The three seconds before the notice is accepted are for the configuration to arrive. The
    // taps that follow are those that could sound.
    app.DoAll({"until shown AcceptButton", "wait 3", "tap AcceptButton", "until scene OnBoarding(Update)", "wait 1",
               "tap Tile0", "tap NextButton", "wait 1"});
    EXPECT_TRUE(IsSilent(app));
}
