/*
 * Plays with the toys as a finger would and checks what is drawn, heard and recorded. A test
 * prepares the phone's stored files and settings, starts the app and steers it with text commands,
 * many of which wait for a scene or a control. Results are read back from labels, object
 * rectangles, screenshots, mesh vertices, sound peaks and the phone's journal. Preparation has to
 * come before the start that is meant to find it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <ranges>
#include <tuple>

#include "fixtures/TestHost.h"
#include "support/Phone.h"

using Engine::Bitmap;
using Engine::Vec2;
using nlohmann::json;

namespace {

class PlayJourney : public testing::Test {
protected:
    /// Opens the first of these toys, with all of them on the strip.
    Drive& StartWithFavourites(const std::vector<std::string>& toys) {
        // Written before Start so that the app finds the list in place. The list must not be
        // empty, as front() is called on it below.
        phone.folder.Write("data/network/playerData.dat", json{{"FavoriteTriggers", toys}}.dump());
        Drive& app = phone.Start({"--dev"});
        app.DoAll({"until scene MainScene", "tap FavoritesTab"});
        Open(app, toys.front());
        return app;
    }

    static void Open(Drive& app, const std::string& toy) {
        app.DoAll({"tap " + toy, "until scene InGame", "until shown BackButton", "until gone InGameSplash", "wait 1"});
    }

    static void Touch(Drive& app) {
        app.Swipe({270, 500}, {270, 560}, 10);
        app.Do("wait 1");
    }

    /// The mean change of a pixel, of 255, in the part of the screen that no control covers.
    static float Difference(const Bitmap& a, const Bitmap& b) {
        // Rows 200 to 619 are compared, so both pictures need at least 620 rows and the same
        // width.
        constexpr int TOP = 200, BOTTOM = 620;
        float sum = 0;
        for (int y = TOP; y < BOTTOM; ++y) {
            // A pixel counts by the length of its RGB difference: a change of 3 in red and 4 in
            // green adds 5. Alpha is left out.
            for (int x = 0; x < a.width; ++x) sum += glm::distance(Engine::Vec3(a.At(x, y)), Engine::Vec3(b.At(x, y)));
        }
        return sum / float((BOTTOM - TOP) * a.width);
    }

    void SetUp() override { phone.SetPreference("is_onboarding_showed", 1); }  // The finger hint would be in pictures.

    Phone phone;
};

TEST_F(PlayJourney, TheLibraryScrollsByCategoryAndTheStripFollowsItsPick) {
    Drive& app = StartWithFavourites({"honey", "silk_and_pearls"});
    app.DoAll({"tap LibraryButton", "until shown Columns/honey/SelectionMark",
               "until shown SlimeCategory/SelectionMark", "tap TriggerCategory", "until shown Columns/bubble_wrap",
               "until shown TriggerCategory/SelectionMark", "tap DecoratedCategory",
               "until shown DecoratedCategory/SelectionMark", "until gone TriggerCategory/SelectionMark",
               "tap Columns/silk_and_pearls", "until gone TriggersLibraryScreen",
               "until shown Strip/silk_and_pearls/SelectionMark", "until gone Strip/honey/SelectionMark"});
    // The strip goes by a toy's id and the label by its title, so honey, for one, reads Wild
    // Honey.
    EXPECT_EQ(app.Text("TriggerName"), "Silk and Pearls");
    app.DoAll({"tap Strip/honey", "until shown Strip/honey/SelectionMark"});
    EXPECT_EQ(app.Text("TriggerName"), "Wild Honey");

    // A toy that is not on the strip leaves it unmarked, and every toy on it can be tapped.
    app.DoAll({"tap NamePill", "tap Columns/rainbow", "until gone TriggersLibraryScreen", "until shown Strip",
               "until gone Strip/SelectionMark"});
    EXPECT_EQ(app.Text("TriggerName"), "Aurora Swirl");
    app.DoAll({"tap Strip/honey", "tap LibraryButton", "tap CloseButton", "until gone TriggersLibraryScreen"});
    EXPECT_EQ(app.Text("TriggerName"), "Wild Honey");
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(PlayJourney, AToyAtRestIsDrawnWhereItChangesAsAWholeDrawingWouldShowIt) {
    // The picture toys change only where the hint moves; the slime's surface keeps moving slowly, all over.
    for (const std::string toy : {"bubble_wrap", "glass", "pink_slime"}) {
        // SetUp stores this key to keep the hint away. Here the hint has to move, so the key is
        // taken out in each round before the app starts.
        json preferences = phone.Preferences();
        preferences.erase("is_onboarding_showed");  // The hint strokes the toy until its first touch.
        phone.folder.Write("data/prefs.json", preferences.dump());
        Drive& app = phone.Start();
        app.DoAll({"until scene MainScene", "play " + toy, "draw on", "wait 3"});
        ASSERT_TRUE(app.IsShown("Hand")) << toy;
        // The untouched pass has to come first, because the touch ends the hint.
        for (const bool touched : {false, true}) {
            if (touched) {
                app.Swipe({150, 400}, {400, 600}, 20);  // Wipes a band of the glass, or presses a row of bubbles.
                app.Do("wait 3");
            }
            const Bitmap shown = app.Shot();  // As the frames left it, drawn where the hint moved.
            app.DoAll({"draw off", "draw on", "frames 1 0"});
            const Bitmap whole = app.Shot();  // The same moment, drawn afresh.
            // There is no tolerance: a single pixel left stale by the partial drawing fails the
            // test.
            EXPECT_EQ(std::ranges::count_if(std::views::iota(size_t(0), shown.pixels.size()),
                                            [&](size_t i) { return shown.pixels[i] != whole.pixels[i]; }),
                      0)
                << toy << (touched ? ", touched" : "");
        }
    }
}

TEST_F(PlayJourney, TheLibrarysColumnsUseTheWholeWidth) {
    // On a phone the chosen column rests in the middle, between cut-off neighbours, unless it is the first, as honey's
    // is: then it rests at the margin, and its neighbours run on past the right edge. Where three fit whole, the
    // chosen one leads them, and the three are centred as a group.
    for (const auto& [size, width, whole] :
         {std::tuple{"440x1024", 440.0f, 1}, {"540x960", 540.0f, 2}, {"1536x2048", 1536.0f, 3}}) {
        Drive& app = phone.Start({"--size", size});
        app.DoAll({"play honey", "tap LibraryButton", "until shown Columns/honey/SelectionMark", "wait 1"});
        std::vector<Engine::Rect> onScreen;
        float furthest = 0;
        const json tree = app.Do("tree");
        for (const json& object : tree["objects"]) {
            if (object["name"] != "Column") continue;
            // A rect is x, y, width and height. On a screen 440 wide, a column at 300 with a width
            // of 200 ends at 500: it raises furthest but is not counted as whole.
            const std::array<float, 4> rect = object["rect"];
            furthest = std::max(furthest, rect[0] + rect[2]);
            if (rect[0] >= 0 && rect[0] + rect[2] <= width)
                onScreen.push_back({{rect[0], rect[1]}, {rect[2], rect[3]}});
        }
        std::ranges::sort(onScreen, {}, [](const Engine::Rect& rect) { return rect.min.x; });
        ASSERT_EQ(onScreen.size(), size_t(whole)) << size;
        const Engine::Rect honey = app.Place("honey");
        EXPECT_GE(honey.min.x, onScreen.front().min.x) << size;
        EXPECT_LE(honey.Max().x, onScreen.front().Max().x) << size;
        if (whole == 3) {
            EXPECT_NEAR(onScreen.front().min.x, width - onScreen.back().Max().x, 2) << size;
        } else {
            EXPECT_NEAR(onScreen.front().min.x, app.Place("Categories").min.x, 1) << size << ": at the margin";
            EXPECT_GT(furthest, width) << size << ": a neighbour is cut off at the right edge";
        }
    }
}

TEST_F(PlayJourney, TheToyPickedLastIsShownThoughAnEarlierOneIsStillLoading) {
    Drive& app = StartWithFavourites({"pink_slime", "night_stars"});
    const Bitmap builtIn = app.Shot();
    const Vec2 slow = app.Place("night_stars").Center();
    const Vec2 quick = app.Place("pink_slime").Center();
    // Finger 0 lifts first, so night_stars is picked first and pink_slime last. The two seconds
    // then give the earlier pick time to finish loading and, if nothing stopped it, to replace the
    // later one.
    app.DoAll({fmt::format("down 0 {} {}", slow.x, slow.y), fmt::format("down 1 {} {}", quick.x, quick.y), "frames 1",
               "up 0", "up 1", "wait 2"});
    EXPECT_EQ(app.Text("TriggerName"), "Rose Gloss");
    EXPECT_LT(Difference(app.Shot(), builtIn), 20);

    phone.Quit();
    const auto isPick = [](const json& event) { return event["name"] == "activate_material_event"; };
    // Opening the toy accounts for two picks and each finger for one, so the overtaken pick is
    // recorded as well.
    EXPECT_EQ(std::ranges::count_if(phone.Journal("analytics"), isPick), 4) << "home, the scene's start, both fingers";
}

TEST_F(PlayJourney, ATapOnTheMarkedToyOfTheStripPicksNothing) {
    Drive& app = StartWithFavourites({"honey", "gold"});
    // Honey is open already, so both taps land on the marked toy; recording them would make 4
    // picks instead of 2.
    app.DoAll({"tap Strip/honey", "wait 1", "tap Strip/honey", "wait 1"});
    EXPECT_EQ(app.Text("TriggerName"), "Wild Honey");

    phone.Quit();
    const auto isPick = [](const json& event) { return event["name"] == "activate_material_event"; };
    EXPECT_EQ(std::ranges::count_if(phone.Journal("analytics"), isPick), 2) << "home and the scene's start";
}

TEST_F(PlayJourney, AToyThatCannotBeLoadedLeavesThePresentOneOrTheBuiltInSlime) {
    Drive& first = phone.Start();
    // Playing the toy once puts its file into the phone's data folder, where the loop below looks
    // for it.
    first.Do("play kaleidoscope");
    phone.Quit();
    for (const auto& file : std::filesystem::recursive_directory_iterator(phone.folder / "data")) {
        // The stored file is replaced by putty's: a whole file, but of another toy. The app was
        // quit before, so the next start meets the replacement.
        if (file.path().filename() == "kaleidoscope.vidnet3d") {
            std::filesystem::copy_file(TestHost::CloudFolder() + "/ANDROID/1.0.0/putty.vidnet3d", file.path(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    const auto toldOfIt = [](Drive& app) {
        app.Do("until shown AlertOkButton");
        const bool isTold = app.ShowsText("This toy could not be opened");
        app.DoAll({"tap AlertOkButton", "until gone AlertOkButton", "wait 0.5"});
        return isTold;
    };
    Drive& app = StartWithFavourites({"kaleidoscope", "honey"});
    // No toy was open before this one, so the built-in slime takes its place; further down, honey
    // is open and has to stay.
    EXPECT_EQ(app.Text("TriggerName"), "Rose Gloss");
    EXPECT_TRUE(toldOfIt(app));
    app.DoAll({"tap Strip/honey", "wait 1"});
    const Bitmap present = app.Shot();
    // The tap fetches it anew.
    app.DoAll({"tap Strip/kaleidoscope", "wait 1", "until shown Strip/honey/SelectionMark"});
    EXPECT_EQ(app.Text("TriggerName"), "Wild Honey");
    EXPECT_LT(Difference(app.Shot(), present), 20);
}

TEST_F(PlayJourney, AFingerGivenTheIdOfALiftedOneDrawsNoTrailFromWhereThatOneWas) {
    Drive& app = phone.Start();
    // Finger 1 stays down throughout, so id 0 is released and used again while a touch is still
    // going on. It was last at x 60 and returns at x 480; a remembered position would draw a trail
    // across the middle.
    app.DoAll(
        {"play pink_slime", "wait 2", "down 1 270 800", "frames 5", "down 0 60 480", "frames 5", "up 0", "wait 1"});
    const json before = app.Do("slime")["vertices"];
    app.DoAll({"down 0 480 480", "frames 3"});
    const json after = app.Do("slime")["vertices"];
    app.DoAll({"up 0", "up 1"});

    // The grid is 31 vertices across and 41 along; both fingers were halfway along it, at either side.
    const auto deepest = [&](int fromX, int toX) {
        float most = 0;
        for (int z = 17; z <= 22; ++z) {
            for (int x = fromX; x <= toX; ++x) {
                // Vertices lie row by row, 31 to a row, so column 20 of row 17 is number 547. [1]
                // takes its y, and a rise counts as much as a dent.
                most = std::max(most, std::abs(after[z * 31 + x][1].get<float>() - before[z * 31 + x][1].get<float>()));
            }
        }
        return most;
    };
    // Shows that the new finger does press the slime, without which the next check would pass on
    // an untouched mesh. Columns 12 to 18 surround the middle one, 15, which a trail from side to
    // side would cross.
    EXPECT_GT(deepest(20, 25), 0.05f) << "under the new finger";
    EXPECT_LT(deepest(12, 18), 0.02f) << "between the two";
}

TEST_F(PlayJourney, TheMouseWheelOverASlimeLeavesItsMeshAsItWouldBeWithout) {
    struct Case {
        const char* name;
        bool pressed;
        const char* notches;
    };
    const Case cases[] = {{"at rest", false, ""},
                          {"whole notches", false, "0 -1"},
                          {"fractions", false, "0.37 -2.6"},
                          {"sideways", false, "-1 0"},
                          {"pressed", true, ""},
                          {"during a press", true, "0 -1"},
                          {"fractions during a press", true, "0.25 -0.5"}};
    // The meshes of the runs without the wheel, by whether the mouse was pressed. Such a run must
    // stand in the table before the wheel runs with the same pressed value, as at() throws for a
    // missing key.
    std::map<bool, json> without;
    for (const Case& each : cases) {
        Phone device;
        // A new phone and the same seed for each case, with the presses and turns timed in frames,
        // let the meshes be compared for exact equality.
        Drive& app = device.Start({"--seed", "7"});
        app.DoAll({"play honey", "until gone InGameSplash", "wait 1"});
        if (each.pressed) app.DoAll({"mouse down 270 480", "frames 3"});
        for (int click = 0; click < 5; ++click) {
            if (*each.notches) app.Do(std::string("wheel 270 480 ") + each.notches);
            app.Do("frames 6");
        }
        if (each.pressed) app.Do("mouse up 270 480");
        app.Do("frames 2");
        const json vertices = app.Do("slime")["vertices"];
        if (!*each.notches) {
            without[each.pressed] = vertices;
        } else {
            EXPECT_EQ(vertices, without.at(each.pressed)) << each.name;
        }
    }
    // Were these two equal, the pressed cases would prove nothing beyond those at rest.
    EXPECT_NE(without.at(true), without.at(false)) << "the press itself dents the slime";
}

TEST_F(PlayJourney, ClearIsOfferedWhereItAppliesAndRestoresTheToy) {
    Drive& app = StartWithFavourites({"glass", "honey"});
    const Bitmap fresh = app.Shot();
    for (const float x : {100.0f, 270.0f, 440.0f}) app.Swipe({x, 380}, {x, 740}, 40);
    app.Do("wait 2");
    const float wiped = Difference(app.Shot(), fresh);
    // Makes sure that the strokes left a visible change, as the next limit is a quarter of it:
    // with wiped at 8, the cleared toy must come below 2.
    EXPECT_GT(wiped, 2);
    app.DoAll({"tap ClearButton", "wait 2"});
    EXPECT_LT(Difference(app.Shot(), fresh), wiped / 4);
    app.DoAll({"tap Strip/honey", "until gone ClearButton"});
}

TEST_F(PlayJourney, AutoPlaySoundsWithNoFingerUntilItIsStoppedOrTheScreenIsLeft) {
    Drive& app = StartWithFavourites({"honey"});
    // Judges only the last 3 of 7 seconds: the first Peak call takes out what sounded before, so a
    // sound that merely fades away does not count.
    const auto isSounding = [&app] {
        app.Do("wait 4");
        app.Peak();  // Sets aside what was dying away.
        app.Do("wait 3");
        return app.Peak() > 0.005f;
    };
    EXPECT_FALSE(isSounding());
    // BackButton has to come last, because it leaves the screen that AutoPlayButton is on.
    for (const std::string stop : {"AutoPlayButton", "BackButton"}) {
        app.Do("tap AutoPlayButton");
        EXPECT_TRUE(isSounding()) << stop;
        app.Do("tap " + stop);
        EXPECT_FALSE(isSounding()) << stop;
    }
}

TEST_F(PlayJourney, FullScreenLeavesOnlyItsOwnButtonAndPutsTheRestBack) {
    // Collects what can be tapped and is less than 200 high, which leaves out tall touch areas.
    // Objects of the same name share one entry, which keeps the last one's rectangle.
    const auto controls = [](Drive& app) {
        std::map<std::string, json> places;
        const json tree = app.Do("tree");
        for (const json& object : tree["objects"]) {
            if (object["tappable"] && object["rect"][3] < 200) places[object["name"]] = object["rect"];
        }
        return places;
    };
    for (const char* screen : {"TriggersInGameScreen", "InGameScreen"}) {
        SCOPED_TRACE(screen);
        phone.settings["playScreen"] = screen;
        Drive& app = StartWithFavourites({"honey", "gold"});
        const auto before = controls(app);
        // Guards the comparison at the end, which two empty maps would pass as well.
        EXPECT_THAT(before, testing::Contains(testing::Key("BackButton")));
        app.DoAll({"tap FullScreenButton", "wait 1"});
        EXPECT_THAT(controls(app), testing::ElementsAre(testing::Key("FullScreenButton")));
        app.DoAll({"tap FullScreenButton", "wait 1"});
        EXPECT_EQ(controls(app), before);
        phone.Quit();
    }
}

TEST_F(PlayJourney, OnThePlainScreenThePhotoSlimeClosesFromBesideItsName) {
    phone.settings["playScreen"] = "InGameScreen";
    Drive& app = phone.Start();
    app.DoAll({"play user_photo_slime", "until shown CloseButton"});
    const Engine::Rect close = app.Place("CloseButton");
    EXPECT_LE(close.min.x + close.size.x, app.Place("NamePill").min.x);
    app.DoAll({"tap CloseButton", "until scene MainScene"});
}

TEST_F(PlayJourney, TheRatingPromptComesAtTheFourthToyAndOnceMoreAfterARefusal) {
    Drive& app = StartWithFavourites({"honey", "gold"});
    // Only two toys take turns, so the count goes by changes of toy, not by different toys. After
    // the refusal at the 4th the prompt returns three toys later, at the 7th; rounds 8 and 9
    // expect none after the rating.
    for (int played = 1; played <= 9; ++played) {
        Touch(app);
        ASSERT_EQ(app.IsShown("RateAppPopup"), played == 4 || played == 7) << played;
        if (played == 4) app.Do("tap NotNowButton");
        if (played == 7) app.Do("tap Star5");
        app.Do("until gone RateAppPopup");
        // With two touches a round, a count of touches would reach 4 in the second round already.
        Touch(app);  // A toy counts once, however often it is touched.
        app.DoAll({played % 2 == 1 ? "tap Strip/gold" : "tap Strip/honey", "frames 10"});
    }
    // Exactly one page was opened, by the rating; the refusal opened none.
    EXPECT_THAT(phone.Opened(1), testing::ElementsAre("https://example.org/velmora/rate"));
}

}  // namespace
