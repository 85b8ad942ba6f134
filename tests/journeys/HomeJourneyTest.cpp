/*
 * Drives the app from its home screen as a person would: opening toys, keeping favourites,
 * removing cards, answering alerts and changing settings. StartAtHome begins a run, Open goes to a
 * toy and gives its name, and GoHome returns. The phone keeps its folder between starts, so a
 * second start shows what was really saved. The last tests look at the drawing instead: a still
 * screen must cost nothing, and a screen redrawn in part must match one drawn whole.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "fixtures/TestHost.h"
#include "support/Phone.h"

using nlohmann::json;

namespace {

constexpr const char* PROFILE = "data/network/playerData.dat";

// Each test has a phone of its own, so what one saves does not reach the next.
class HomeJourney : public testing::Test {
protected:
    Drive& StartAtHome(std::vector<std::string> options = {}) {
        Drive& app = phone.Start(std::move(options));
        app.Do("until scene MainScene");
        return app;
    }

    /// Gives the name that the play screen then shows.
    static std::string Open(Drive& app, const std::string& control) {
        // The control can be a toy's card or a button that leads to a toy, such as an alert's
        // OkButton. The name is read only after the splash has gone.
        app.DoAll({"tap " + control, "until scene InGame", "until shown BackButton", "until gone InGameSplash"});
        return app.Text("TriggerName");
    }

    // Works only from the play screen, where BackButton is.
    static void GoHome(Drive& app) { app.DoAll({"tap BackButton", "until scene MainScene"}); }

    /// Runs frames until the download on show has come this far, and gives how far that is.
    static int PercentOnReaching(Drive& app, int least) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // stoi reads the number at the start of the text and throws if there is none, so the
        // percentage must be on show. When time runs out the lower value is returned, and the
        // caller's check fails.
        while (std::stoi(app.Text("Percent")) < least && std::chrono::steady_clock::now() < deadline) {
            app.Do("frames 1");
        }
        return std::stoi(app.Text("Percent"));
    }

    Phone phone;
};

TEST_F(HomeJourney, OnEitherPlayScreenAToyIsPickedPlayedAndLeft) {
    for (const std::string screen : {"TriggersInGameScreen", "InGameScreen"}) {
        SCOPED_TRACE(screen);
        phone.settings["playScreen"] = screen;
        Drive& app = StartAtHome();
        EXPECT_EQ(Open(app, "honey"), "Wild Honey");
        EXPECT_TRUE(app.IsShown(screen));
        EXPECT_FALSE(app.IsShown("Strip")) << "a toy picked at home comes alone";

        // Gives the slime time to settle, so that the change measured below comes from the swipe.
        app.Do("wait 4");
        app.Peak();  // Sets the toy's opening sound aside.
        const json atRest = app.Do("slime");
        app.Swipe({270, 400}, {270, 700}, 60);
        EXPECT_NE(app.Do("slime"), atRest);
        EXPECT_GT(app.Peak(), 0.02f);

        GoHome(app);
        // Opening a second toy shows that the first was really left.
        EXPECT_EQ(Open(app, "bubble_wrap"), "Air Bubbles");
        EXPECT_EQ(app.Errors(), 0);
    }
}

TEST_F(HomeJourney, ARemoteToyNeedsTheNetworkShowsItsProgressAndThenPlaysOffline) {
    TestHost host(TestHost::CloudFolder());
    // The transfer stops halfway, so the percentage can be read without racing the download.
    host.Break("kaleidoscope.vidnet3d", TestHost::Fault::HeldHalfway);
    phone.settings["storage"]["url"] = host.Url();
    Drive& app = StartAtHome();
    app.DoAll({"network off", "wait 5", "tap kaleidoscope", "until shown AlertOkButton"});
    EXPECT_TRUE(app.ShowsText("No connection"));
    app.DoAll({"tap AlertOkButton", "until gone AlertOkButton", "until shown kaleidoscope/DownloadMark"});
    EXPECT_THAT(host.Requests(), testing::Not(testing::Contains("kaleidoscope.vidnet3d")));

    app.DoAll({"network on", "wait 5", "tap kaleidoscope", "until shown kaleidoscope/Percent"});
    // The wait ends at the first reading of 45 or more, and anything from 45 to 55 is accepted.
    EXPECT_NEAR(PercentOnReaching(app, 45), 50, 5);
    host.Break("kaleidoscope.vidnet3d", TestHost::Fault::None);
    // The network goes off again before the toy is opened, so it has to play from what was stored.
    app.DoAll({"until gone kaleidoscope/Percent", "until gone kaleidoscope/DownloadMark", "network off", "wait 5"});
    EXPECT_EQ(Open(app, "kaleidoscope"), "Kaleidoscope");
    phone.Quit();
}

TEST_F(HomeJourney, FavouritesAreKeptFillTheStripAndCanBeRemoved) {
    Drive& first = StartAtHome();
    for (const char* toy : {"rainbow", "honey"}) {
        Open(first, toy);
        first.Do("tap FavoriteToggle");
        GoHome(first);
    }

    // A new start, so the favourites have to come from the disk.
    Drive& app = StartAtHome();
    app.Do("tap FavoritesTab");
    EXPECT_EQ(Open(app, "honey"), "Wild Honey");
    // Opened from the favourites tab, the toy brings a strip of the other favourites, unlike one
    // picked at home.
    app.DoAll({"tap Strip/rainbow", "until shown rainbow/SelectionMark", "until gone honey/SelectionMark"});
    EXPECT_EQ(app.Text("TriggerName"), "Aurora Swirl");

    // The heart belongs to the toy that is being played, not to the one that opened the scene.
    app.DoAll({"tap FavoriteToggle", "until shown NotFavorite", "tap Strip/honey", "until shown IsFavorite"});
    GoHome(app);
    app.DoAll({"tap FavoritesTab", "tap EditButton"});
    // Its heart was taken off on the play screen, so its card is gone before anything is removed
    // here.
    EXPECT_FALSE(app.IsShown("rainbow"));
    app.DoAll({"tap honey/RemoveButton", "until shown EmptyNote", "until gone EditButton"});
    EXPECT_EQ(app.Errors(), 0);

    StartAtHome().DoAll({"tap FavoritesTab", "until shown EmptyNote"});
}

TEST_F(HomeJourney, RemovingACardWhileItsTabIsBeingBuiltLosesNoOther) {
    constexpr int CARDS = 60;  // A few are made in each frame, so these outlast three taps.
    json profile;
    // slime0 to slime59 go into both lists, so that one profile serves both tabs.
    for (int card = 0; card < CARDS; ++card) {
        const std::string id = fmt::format("slime{}", card);
        profile["CreativeTriggersList"].push_back({{"Id", id}});
        profile["FavoriteTriggers"].push_back(id);
    }
    for (const std::string tab : {"FavoritesTab", "MySlimesTab"}) {
        SCOPED_TRACE(tab);
        // Written again for each tab, because the first pass removes cards for good.
        phone.folder.Write(PROFILE, profile.dump());
        Drive& app = StartAtHome({"--dev"});
        app.DoAll({"tap " + tab, "tap EditButton"});
        // Nothing waits between EditButton and the first tap, so the early removals fall while
        // later cards are still being made.
        for (int card = 0; card < CARDS; ++card) app.Do(fmt::format("tap slime{}/RemoveButton", card));
        // The note can appear only when all 60 cards are gone, so one that came back or was missed
        // would keep it away.
        app.Do("until shown EmptyNote");
        EXPECT_FALSE(app.IsShown("RemoveButton"));
        phone.Quit();
    }
}

TEST_F(HomeJourney, ASlimeOfAnUnknownMaterialHasAPlainIconInItsColour) {
    phone.folder.Write(PROFILE, R"({"CreativeTriggersList": [{"Id": "odd", "BuilderVersion": 2, "Material": "lava",
        "Color": {"r": 0.1, "g": 0.8, "b": 0.1, "a": 1}}]})");
    Drive& app = StartAtHome({"--dev"});
    app.DoAll({"tap MySlimesTab", "until shown odd", "wait 1"});
    const Engine::Bitmap shot = app.Shot();
    const glm::ivec2 centre = app.Place("Icon").Center();
    // Places count y from the bottom and picture rows run from the top: in a shot 960 high, a
    // centre at y 200 is read from row 760.
    const auto pixel = shot.At(centre.x, shot.height - centre.y);
    // In bytes the slime's colour is about 26, 204, 26. A lead of 60 for green leaves room for
    // shading, yet a grey or white icon fails.
    EXPECT_GT(pixel.g, std::max(pixel.r, pixel.b) + 60);
}

TEST_F(HomeJourney, TheBackKeyClosesAPopupAndLeavesAToyForHomeAndDoesNothingElsewhere) {
    Drive& app = StartAtHome();
    app.DoAll({"tap SettingsTab", "wait 1", "key Escape", "wait 1"});
    EXPECT_EQ(app.Scene(), "MainScene");
    // Still shown, so the key has not changed the tab either.
    EXPECT_TRUE(app.IsShown("AnalyticsSwitch")) << "home has no back button";

    app.DoAll({"tap HomeTab", "tap whisper", "until shown CancelButton", "wait 1", "key Escape",
               "until gone WhisperAlertPopup", "wait 1"});
    EXPECT_EQ(app.Scene(), "MainScene") << "as the alert's own way out, it chooses nothing";

    app.DoAll({"tap honey", "until scene InGame", "until shown BackButton", "until gone InGameSplash", "wait 1",
               "key Escape", "until scene MainScene"});
}

TEST_F(HomeJourney, TheWhisperAlertComesBackUntilItIsAccepted) {
    Drive& app = StartAtHome();
    app.DoAll({"tap whisper", "tap CancelButton", "until gone WhisperAlertPopup", "wait 1"});
    EXPECT_EQ(app.Scene(), "MainScene");
    app.Do("tap whisper");
    // OkButton both accepts the alert and leads to the toy.
    EXPECT_EQ(Open(app, "OkButton"), "Soft Whisper");
    EXPECT_FALSE(app.IsShown("WhisperAlertPopup"));
    // Open would never reach the toy if the alert came up again, so this also shows that the
    // acceptance was saved.
    EXPECT_EQ(Open(StartAtHome(), "whisper"), "Soft Whisper");
}

TEST_F(HomeJourney, TheAnalyticsCaptionKeepsToOneLineOnANarrowScreen) {
    Drive& app = StartAtHome({"--size", "440x1024"});
    app.DoAll({"tap SettingsTab", "until shown AnalyticsSwitch"});
    // Makes sure that the two names lead to this switch's texts before their heights are compared.
    ASSERT_EQ(app.Text("Label"), "Share analytics");
    ASSERT_EQ(app.Text("Caption"), "Help us improve Velmora");
    // Set smaller than its title, one line of it is also lower.
    EXPECT_LT(app.Place("Caption").size.y, app.Place("Label").size.y);
}

TEST_F(HomeJourney, WithdrawnConsentBringsTheNoticeAtTheNextStart) {
    // The first tap withdraws the consent. The next run must then show the notice before home; it
    // is declined, and the switch is tapped again to consent.
    StartAtHome().DoAll({"tap SettingsTab", "tap AnalyticsSwitch", "wait 1"});
    phone.Start().DoAll({"until shown DeclineButton", "tap DeclineButton", "until scene MainScene", "tap SettingsTab",
                         "tap AnalyticsSwitch", "wait 1"});
    // With the consent given again, the third start brings no notice.
    EXPECT_FALSE(StartAtHome().IsShown("DeclineButton"));
}

}  // namespace

TEST_F(HomeJourney, AStillScreenDrawsNothingUntilItChanges) {
    Drive& app = StartAtHome();
    // Asking for the stats starts their count anew. The first call throws away what opening the
    // tab cost, and the second covers only the two still seconds.
    app.DoAll({"tap SettingsTab", "wait 3", "stats", "wait 2"});
    const nlohmann::json still = app.Do("stats");
    EXPECT_EQ(still["drawCalls"], 0);
    EXPECT_EQ(still["allocations"], 0);

    const Engine::Bitmap before = app.Shot();
    app.Do("tap HomeTab");
    // Guards the zero above: the count does rise when something is drawn.
    EXPECT_GT(app.Do("stats")["drawCalls"], 0);
    EXPECT_NE(app.Shot().pixels, before.pixels);
}

TEST_F(HomeJourney, ItsOrnamentsAreDrawnWhereTheyMoveAndTheScreenIsAsAWholeDrawingMakesIt) {
    Drive& app = StartAtHome();
    app.DoAll({"draw on", "wait 3"});
    const Engine::Bitmap shown = app.Shot();  // As the frames left it, drawn where the ornaments moved.
    // Switching the drawing off and on forces a whole redraw. The single frame lasts no time, so
    // the ornaments stand where they stood in the first shot.
    app.DoAll({"draw off", "draw on", "frames 1 0"});
    const Engine::Bitmap whole = app.Shot();  // The same moment, drawn afresh.
    int differing = 0;
    // The index runs over the first shot, so both must be the same size.
    for (size_t i = 0; i < shown.pixels.size(); ++i) differing += shown.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(HomeJourney, TheDeveloperMenuLeavesNothingOfItselfOnAStillScreenWhenItCloses) {
    Drive& app = StartAtHome({"--dev"});
    app.DoAll({"tap SettingsTab", "wait 1", "draw on", "frames 2"});
    // Gives the red of one pixel, so a lower value means a darker screen.
    const auto darkness = [&] {
        const Engine::Bitmap shot = app.Shot();
        return int(shot.At(20, 300).r);  // Beside the menu's buttons, in its dark panel.
    };
    const int before = darkness();
    // Five fingers, at x 100, 160, 220, 280 and 340, must stay down together for the hold that
    // opens the menu.
    for (int finger = 0; finger < 5; ++finger) app.Do(fmt::format("down {} {} 150", finger, 100 + finger * 60));
    app.Do("wait 3.5");
    for (int finger = 0; finger < 5; ++finger) app.Do(fmt::format("up {}", finger));
    app.Do("wait 0.5");
    // The dark panel must take off more than 100: a pixel at 230 has to fall below 130. Without
    // this check, a menu that never opened would pass the last line.
    ASSERT_LT(darkness(), before - 100) << "the menu opens";
    // This is the menu's close button. On its 800 by 600 grid the centre is at 140, 280, which on
    // a 540 by 960 screen is x 94.5 and, from the bottom, y 960 - 448 = 512.
    app.DoAll({"down 0 95 513", "frames 3", "up 0", "wait 1"});
    // Equal to the byte: the area under the panel must be drawn again although nothing else on the
    // screen changes.
    EXPECT_EQ(darkness(), before);
}
