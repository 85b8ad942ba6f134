/*
 * Starts the app at three screen sizes and checks its layout from the rectangles, text lines and
 * type sizes in the object tree that the app reports. A test starts a phone, drives it with text
 * commands to the screen in question, waits until it has settled, and then reads either the whole
 * tree or single places. Distances are expected in canvas units, turned into pixels for the size
 * at hand, with a tolerance of a pixel or two. What a test writes to the phone's folder or
 * settings has to be there before the app starts. Messages carry the size, since one test body
 * usually loops over several.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "support/Phone.h"

using Engine::Rect;
using nlohmann::json;
using testing::Each;
using testing::EndsWith;

namespace {

// Relative to the phone's folder. Tests write it before the start to give the user slimes of their
// own.
constexpr const char* PROFILE = "data/network/playerData.dat";

/// A text or any other object as the tree gives it.
struct Seen {
    Rect rect;
    std::vector<std::string> lines;
    float size = 0;  ///< Of its type, in screen pixels.
};

struct Size {
    const char* option;
    float width;
    float height;

    /// Screen pixels per canvas unit.
    float Unit() const { return height / 2048; }
};

// A canvas unit comes to 0.5, 0.46875 and 1 pixel here, so the 540 pixel screen has the smallest
// unit although it is wider than the first. The order counts: tests pick the wide screen as
// SIZES[2] and the two narrow ones as SIZES[0] and SIZES[1].
constexpr Size SIZES[] = {{"440x1024", 440, 1024}, {"540x960", 540, 960}, {"1536x2048", 1536, 2048}};

// The tree gives a rectangle as x, y, width and height, and Rect takes a corner and a size, so the
// numbers go over unchanged. An object without text has neither "lines" nor "size" and gets an
// empty list and 0; "rect" has no such fallback and must be there.
Seen SeenOf(const json& object) {
    const std::array<float, 4> rect = object["rect"];
    return {{{rect[0], rect[1]}, {rect[2], rect[3]}},
            object.value("lines", std::vector<std::string>{}),
            object.value("size", 0.0f)};
}

/// Each of the named objects on show, by name, and the first object of each `part` name inside it.
std::map<std::string, Seen> Find(Drive& app, const std::vector<std::string>& names, const std::string& part = {}) {
    // The tree is one flat list, so being inside is judged by order: a part belongs to the named
    // object last met before it. Names that are not found are simply absent from the result, which
    // is why callers check its size before they use at().
    std::map<std::string, Seen> found;
    std::string within;
    const json tree = app.Do("tree");
    for (const json& object : tree["objects"]) {
        const std::string name = object["name"];
        if (std::ranges::find(names, name) != names.end()) {
            within = name;
            // emplace keeps the first of several objects with the same name.
            if (part.empty()) found.emplace(name, SeenOf(object));
        } else if (!part.empty() && name == part && !within.empty()) {
            found.emplace(within, SeenOf(object));
            // Forgetting the owner makes later parts of the same name count for nothing until the
            // next named object comes.
            within.clear();
        }
    }
    return found;
}

// Tests here share one phone across sizes: each start runs the app again over the same folder and
// settings.
class LayoutJourney : public testing::Test {
protected:
    // Gives the app once the home scene is up and has had a second to settle, so that places read
    // next are not those of a layout still in motion.
    Drive& StartAtHome(const Size& size, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--size", size.option});
        Drive& app = phone.Start(std::move(options));
        app.DoAll({"until scene MainScene", "wait 1"});
        return app;
    }

    /// Scrolls home down until the object shows whole.
    static void ScrollTo(Drive& app, const Size& size, const std::string& object) {
        // A swipe moves the finger by 35% of the height, from 256 to 614.4 on a screen of 1024,
        // and the object counts as whole once its far edge is below 80%, or 819.2. Twenty swipes
        // bound the search, so a missing object fails the test instead of hanging it.
        for (int swipe = 0; swipe < 20; ++swipe) {
            if (app.IsShown(object) && app.Place(object).Max().y < size.height * 0.8f) return;
            app.Swipe({size.width / 2, size.height * 0.25f}, {size.width / 2, size.height * 0.6f}, 10);
            app.Do("wait 1");
        }
        // FAIL leaves only this helper, not the test that called it. The caller goes on, and its
        // own check on the number of objects found has to stop it.
        FAIL() << object << " never came into sight";
    }

    Phone phone;
};

TEST_F(LayoutJourney, EachHomeRowShowsPartOfItsNextTileAtTheRightEdge) {
    // The first name of each row must be its leftmost tile, since its left edge is held against
    // the margin below.
    const std::vector<std::vector<std::string>> rows = {
        {"rainbow", "night_stars", "silk_and_pearls", "pink_spectr", "kaleidoscope"},
        {"pink_slime", "bubble_wrap", "honey", "black_slime", "light_blue_slime", "user_photo_slime"}};
    for (const Size& size : SIZES) {
        Drive& app = StartAtHome(size);
        for (const auto& row : rows) {
            const auto tiles = Find(app, row);
            // The cut tile begins on the screen and ends beyond its right edge. A tile that ends
            // exactly at the edge does not count, nor does one that begins there.
            const auto cut = std::ranges::find_if(tiles, [&](const auto& tile) {
                return tile.second.rect.min.x < size.width && tile.second.rect.Max().x > size.width;
            });
            ASSERT_NE(cut, tiles.end()) << size.option << ": the row " << row[0] << " ends on a whole tile";
            // The share of the tile in sight: one 160 pixels wide that starts at 400 on a screen
            // of 440 would show 40 / 160 = 0.25, within the bounds of 0.1 and 0.75.
            const float shown = (size.width - cut->second.rect.min.x) / cut->second.rect.size.x;
            EXPECT_GE(shown, 0.1f) << size.option << " " << cut->first;
            EXPECT_LE(shown, 0.75f) << size.option << " " << cut->first;
            // The margin of 48 units is 24 pixels at 440x1024, 22.5 at 540x960 and 48 at
            // 1536x2048.
            EXPECT_NEAR(tiles.at(row[0]).rect.min.x, 48 * size.Unit(), 1) << size.option;
        }
    }
}

TEST_F(LayoutJourney, ALongNameKeepsTheTypeSizeOfItsNeighboursAndEndsInAnEllipsis) {
    // Two slimes that differ in the length of their names, so that the short one gives the type
    // size which the long one must keep.
    phone.folder.Write(PROFILE, R"({"CreativeTriggersList": [
        {"Id": "long", "BuilderVersion": 2, "Name": "Isabella's Midnight Garden Party"},
        {"Id": "short", "BuilderVersion": 2, "Name": "Dew"}]})");
    for (const Size& size : {SIZES[0], SIZES[1]}) {
        Drive& app = StartAtHome(size, {"--dev"});
        ScrollTo(app, size, "bubblegum");
        // Asks for the "Name" inside each of the three tiles and files it under the tile's own
        // name.
        const auto names = Find(app, {"bubblegum", "silver", "milk_caramel"}, "Name");
        ASSERT_EQ(names.size(), 3u) << size.option;
        // ElementsAre with one matcher also holds that there is exactly one line, so a name that
        // wrapped would fail here even if it ended in an ellipsis.
        EXPECT_THAT(names.at("bubblegum").lines, testing::ElementsAre(EndsWith("…"))) << size.option;
        // "silver" is the yardstick; a long name that was shrunk to fit would differ from it.
        for (const auto& [id, name] : names) EXPECT_EQ(name.size, names.at("silver").size) << size.option << " " << id;

        app.DoAll({"tap MySlimesTab", "until shown long", "wait 1"});
        const auto cards = Find(app, {"long", "short"}, "Name");
        ASSERT_EQ(cards.size(), 2u) << size.option;
        EXPECT_THAT(cards.at("long").lines, testing::ElementsAre(EndsWith("…"))) << size.option;
        EXPECT_EQ(cards.at("long").size, cards.at("short").size) << size.option;

        float pill = 0;
        // The short name has to come first: its type size is kept in `pill`, and the long name of
        // the second round is compared with that.
        for (const std::string toy : {"short", "long"}) {
            // The splash must be gone before the name is read, and the scene alone does not tell
            // that.
            app.DoAll({"tap " + toy, "until scene InGame", "until shown TriggerName", "until gone InGameSplash"});
            const Seen name = Find(app, {"TriggerName"}).at("TriggerName");
            if (toy == "short") pill = name.size;
            EXPECT_EQ(name.size, pill) << size.option;
            EXPECT_THAT(name.lines, testing::ElementsAre(EndsWith(toy == "long" ? "…" : "Dew"))) << size.option;
            // Each round ends on the tab with the user's slimes again, where the next round's tap
            // looks for its card.
            app.DoAll({"tap BackButton", "until scene MainScene", "tap MySlimesTab", "until shown long"});
        }
    }
}

TEST_F(LayoutJourney, AToysNamePillHasAllTheRoomUpToAGutterBeforeTheControlsBesideIt) {
    // "Rainy Window" needs a pill of 395 units, which the narrowest screen has between its back button and its
    // capsule of options, a gutter from each.
    for (const Size& size : SIZES) {
        Drive& app = StartAtHome(size);
        app.DoAll({"play glass", "until shown TriggerName", "until gone InGameSplash"});
        const auto seen = Find(app, {"BackPlace", "NamePill", "ToyOptions", "TriggerName"});
        ASSERT_EQ(seen.size(), 4u) << size.option;
        EXPECT_THAT(seen.at("TriggerName").lines, testing::ElementsAre("Rainy Window")) << size.option;
        const Rect back = seen.at("BackPlace").rect, pill = seen.at("NamePill").rect;
        // Sixteen units are 8 pixels at 440x1024, 7.5 at 540x960 and 16 on the widest screen. On
        // the left the gutter is exact to a pixel; on the right it is a minimum, as a pill shorter
        // than its room ends earlier.
        EXPECT_NEAR(pill.min.x - back.Max().x, 16 * size.Unit(), 1) << size.option;
        EXPECT_GE(seen.at("ToyOptions").rect.min.x - pill.Max().x, 16 * size.Unit() - 1) << size.option;
    }
}

TEST_F(LayoutJourney, AnAlertsShortTextHasBalancedLinesAndALinkIsNeverBroken) {
    // With the largest int as the reserve, the tap on a toy below is expected to end in an alert
    // instead of the toy. It is set before the first start and stays for all three sizes.
    phone.settings["storage"]["reserveMb"] = INT_MAX;
    for (const Size& size : SIZES) {
        Drive& app = StartAtHome(size);
        app.DoAll({"tap kaleidoscope", "until shown AlertOkButton"});
        const auto message = Find(app, {"Message"}).at("Message").lines;
        ASSERT_GE(message.size(), 1u) << size.option;
        // A space in the last line means that it has at least two words. The check above comes
        // first because back() needs a line to look at.
        EXPECT_THAT(message.back(), testing::HasSubstr(" ")) << size.option << ": a word alone on the last line";
        // Closes the alert, so that the round ends with the home screen free.
        app.DoAll({"tap AlertOkButton", "until gone AlertOkButton"});
    }

    Phone newcomer(Phone::User::New);
    // At 0 this preference brings up the notice whose message holds the two links. The loop never
    // accepts it, so the notice is awaited again at every size.
    newcomer.SetPreference("#TestedValue", 0);
    for (const Size& size : SIZES) {
        Drive& app = newcomer.Start({"--size", size.option});
        app.Do("until shown AcceptButton");
        const auto message = Find(app, {"Message"}).at("Message").lines;
        int found = 0;
        for (const std::string& line : message) {
            // Looks for both ends of a link in the same line. A line with "privacy" but no
            // "policy" means that the link was broken there.
            for (const auto& [first, last] : {std::pair{"privacy", "policy"}, {"terms", "conditions"}}) {
                const bool hasFirst = line.find(first) != line.npos, hasLast = line.find(last) != line.npos;
                EXPECT_EQ(hasFirst, hasLast) << size.option << ": " << line;
                found += hasFirst && hasLast;
            }
        }
        // A message without the links would pass the comparison above, false being equal to false
        // on each line; the count of two whole links rules that out.
        EXPECT_EQ(found, 2) << size.option;
    }
}

TEST_F(LayoutJourney, ANameFieldShowsItsCaretTheEndOfItsTextAndItsLimit) {
    for (const Size& size : SIZES) {
        Drive& app = StartAtHome(size);
        // Goes through the steps of creating a slime to the one with the name field. The two
        // frames at the end give the tap time to show its effect.
        app.DoAll({"tap MySlimesTab", "tap CreateButton", "until scene SlimeCreation", "tap NextButton", "tap SoundTab",
                   "tap NextButton", "tap NameField", "frames 2"});
        EXPECT_TRUE(app.IsShown("Caret")) << size.option;
        EXPECT_FALSE(app.IsShown("LimitMark")) << size.option;

        app.DoAll({"type Isabella's Midnight Garden Party and more", "frames 2"});
        // Of the 41 characters typed, the first 32 are kept and " and more" is dropped. The mark,
        // hidden before the typing, must now be there.
        EXPECT_EQ(app.Text("Text"), "Isabella's Midnight Garden Party") << size.option;
        EXPECT_TRUE(app.IsShown("LimitMark")) << size.option;
        const Rect window = app.Place("Window"), caret = app.Place("Caret");
        // The caret stands at the end of the text, so if it lies within the window, a long name
        // has been moved along to show its end.
        EXPECT_GE(caret.min.x, window.min.x) << size.option;
        EXPECT_LE(caret.Max().x, window.Max().x) << size.option << ": the end of the name is out of sight";
    }
}

TEST_F(LayoutJourney, TheLibrarysCategoriesSpanItsWholeColumns) {
    const Size& size = SIZES[2];
    Drive& app = StartAtHome(size);
    app.DoAll({"tap honey", "until scene InGame", "until gone InGameSplash", "tap LibraryButton",
               "until shown Columns/honey/SelectionMark", "wait 1"});
    std::vector<Rect> columns;
    const json tree = app.Do("tree");
    for (const json& object : tree["objects"]) {
        if (object["name"] == "Column") columns.push_back(SeenOf(object).rect);
    }
    // Columns that reach past either side of the screen are dropped, since the bar is measured
    // against those in full view. Sorting then makes front() and back() the outermost of the three
    // left, whatever order the tree gave them in.
    std::erase_if(columns, [&](const Rect& column) { return column.min.x < 0 || column.Max().x > size.width; });
    std::ranges::sort(columns, {}, [](const Rect& column) { return column.min.x; });
    ASSERT_EQ(columns.size(), 3u);
    const Rect bar = app.Place("Categories");
    EXPECT_NEAR(bar.min.x, columns.front().min.x, 1);
    EXPECT_NEAR(bar.Max().x, columns.back().Max().x, 1);
}

TEST_F(LayoutJourney, TheLibraryLeavesNoBandBesideItsFirstColumnAlignsItsBarAndShowsEachCategoryWhole) {
    for (const bool ownSlimes : {false, true}) {
        for (const Size& size : SIZES) {
            // A phone of its own for each combination, so that the profile written for one round
            // cannot reach another.
            Phone device;
            if (ownSlimes) {
                device.folder.Write(PROFILE,
                                    R"({"CreativeTriggersList": [{"Id": "dew", "BuilderVersion": 2, "Name": "Dew"}]})");
            }
            Drive& app = device.Start({"--dev", "--size", size.option});
            app.DoAll({"until scene MainScene", "wait 1"});
            app.DoAll({"play honey", "until gone InGameSplash", "tap LibraryButton",
                       "until shown Columns/honey/SelectionMark", "wait 1"});
            // `column` follows the latest column in the flat list, and when "honey" turns up that
            // is the column it lies in. If no column came before it, `chosen` stays empty and the
            // check below stops the test.
            std::optional<Rect> column, chosen;
            std::vector<Seen> categories;
            const json tree = app.Do("tree");
            for (const json& object : tree["objects"]) {
                if (object["name"] == "Column") column = SeenOf(object).rect;
                if (object["name"] == "honey") chosen = column;
                // The "Create" button carries a "Label" too and is no category, so it is passed
                // over by its text.
                if (object["name"] == "Label" && object["text"] != "Create") categories.push_back(SeenOf(object));
            }
            const std::string where = std::string(size.option) + (ownSlimes ? " with own slimes" : "");
            ASSERT_TRUE(chosen) << where;
            // A slime of the user's own adds a fourth category to the three.
            ASSERT_EQ(categories.size(), ownSlimes ? 4u : 3u) << where;
            const Rect bar = app.Place("Categories");
            const bool isNarrow = size.width < 1536;
            if (!ownSlimes) {
                EXPECT_NEAR(bar.min.x, chosen->min.x, 1) << where << ": the first column starts where the bar does";
            }
            if (isNarrow) {
                // Equal distances from both sides of the screen; this says nothing of how wide the
                // margins are.
                EXPECT_NEAR(bar.min.x, size.width - bar.Max().x, 1) << where << ": the bar runs margin to margin";
            }
            if (isNarrow && ownSlimes) {
                EXPECT_NEAR(chosen->Center().x, size.width / 2, 1) << where << ": a column between two rests centred";
            }
            for (const Seen& category : categories) {
                // Type shrunk for one category alone would differ from the first one's, so a long
                // category cannot be made to fit that way.
                EXPECT_EQ(category.size, categories.front().size) << where;
                ASSERT_EQ(category.lines.size(), 1u) << where;
                EXPECT_THAT(category.lines.front(), testing::Not(EndsWith("…"))) << where;
            }
        }
    }
}

TEST_F(LayoutJourney, EveryNameInTheLibraryHasTheTypeOfAToyNameAndALongOneEndsInAnEllipsis) {
    for (const Size& size : SIZES) {
        Drive& app = StartAtHome(size);
        app.DoAll({"play honey", "until gone InGameSplash", "tap LibraryButton",
                   "until shown Columns/honey/SelectionMark", "wait 1"});
        std::map<std::string, Seen> names;
        const json tree = app.Do("tree");
        for (const json& object : tree["objects"]) {
            // Names without text are left out. The text is the key, so toys that appear twice in
            // the tree count once.
            if (object["name"] == "Name" && !object["text"].get<std::string>().empty()) {
                names.emplace(object["text"], SeenOf(object));
            }
        }
        ASSERT_GE(names.size(), 7u) << size.option;
        for (const auto& [text, name] : names) {
            // 38 units are 19 pixels at 440x1024, 17.8125 at 540x960 and 38 at 1536x2048.
            EXPECT_NEAR(name.size, 38 * size.Unit(), 0.01f) << size.option << " " << text;
            ASSERT_EQ(name.lines.size(), 1u) << size.option << " " << text;
            if (name.lines.front() != text) {
                EXPECT_THAT(name.lines.front(), EndsWith("…")) << size.option;
                // The ellipsis takes three bytes in UTF-8, so cutting three off leaves the part of
                // the name on show. rfind from position 0 then gives 0 just when the full name
                // starts with that part: "Bubblegum…" would leave "Bubblegum", a start of
                // "Bubblegum Taffy".
                EXPECT_EQ(text.rfind(name.lines.front().substr(0, name.lines.front().size() - 3), 0), 0u) << text;
            }
        }
        ASSERT_TRUE(names.contains("Bubblegum Taffy")) << size.option;
        EXPECT_THAT(names.at("Bubblegum Taffy").lines.front(), EndsWith("…")) << size.option;
        EXPECT_EQ(names.at("Wild Honey").lines.front(), "Wild Honey") << size.option;
    }
}

TEST_F(LayoutJourney, TheChosenMaterialKeepsTheGapsOfTheOthers) {
    for (const Size& size : SIZES) {
        Drive& app = StartAtHome(size);
        app.DoAll({"tap MySlimesTab", "tap CreateButton", "until scene SlimeCreation", "until shown glossy_material",
                   "wait 1"});
        std::vector<Rect> samples;
        const json tree = app.Do("tree");
        for (const json& object : tree["objects"]) {
            if (object["name"] == "Sample") samples.push_back(SeenOf(object).rect);
        }
        // From left to right, so that neighbours in the list are neighbours on the screen.
        std::ranges::sort(samples, {}, [](const Rect& sample) { return sample.min.x; });
        ASSERT_GE(samples.size(), 3u) << size.option;
        // Establishes that the leftmost sample is the enlarged one; without it the two gaps below
        // would not compare a chosen sample with a plain one.
        EXPECT_GT(samples[0].size.x, samples[1].size.x * 1.2f) << size.option << ": the first is the chosen one";
        // A sample that grew without moving its neighbours would eat into this gap and make it
        // smaller than the one between two plain samples.
        const float chosenGap = samples[1].min.x - samples[0].Max().x;
        const float gap = samples[2].min.x - samples[1].Max().x;
        EXPECT_NEAR(chosenGap, gap, 2) << size.option;
    }
}

TEST_F(LayoutJourney, TheOnboardingDotsKeepTheirGapsAndTheirPlaceFromPageToPage) {
    for (const Size& size : SIZES) {
        // A new user's phone for each size, so that each round begins on the first page.
        Phone newcomer(Phone::User::New);
        Drive& app = newcomer.Start({"--size", size.option});
        app.DoAll({"until scene OnBoarding(Update)", "wait 2"});
        // Where the row of dots lies on the first page; the later pages are held against it.
        std::optional<Rect> group;
        for (int page = 0; page < 3; ++page) {
            if (page > 0) app.DoAll({"tap NextButton", "wait 2"});
            std::vector<Rect> dots;
            const json tree = app.Do("tree");
            for (const json& object : tree["objects"]) {
                if (object["name"] == "Dot" || object["name"] == "CurrentDot") dots.push_back(SeenOf(object).rect);
            }
            const Rect current = app.Place("CurrentDot");
            // The dot of the page on show lies under the highlight.
            std::erase_if(dots, [&](const Rect& dot) { return dot.size.x < current.size.x && current.Overlaps(dot); });
            std::ranges::sort(dots, {}, [](const Rect& dot) { return dot.min.x; });
            ASSERT_EQ(dots.size(), 3u) << size.option << " page " << page;
            // Page 0 must have the highlight leftmost, page 1 in the middle and page 2 rightmost.
            EXPECT_NEAR(dots[page].min.x, current.min.x, 1) << size.option << " page " << page;
            for (size_t i = 1; i < dots.size(); ++i) {
                // Gaps of 20 units, which are 10, 9.375 and 20 pixels. They are taken between
                // edges, so the wider highlight has to push its neighbours away.
                EXPECT_NEAR(dots[i].min.x - dots[i - 1].Max().x, 20 * size.Unit(), 1.5f) << size.option << " " << page;
            }
            const Rect whole{dots.front().min, dots.back().Max() - dots.front().min};
            if (!group) group = whole;
            EXPECT_NEAR(whole.min.x, group->min.x, 1) << size.option << " page " << page;
            EXPECT_NEAR(whole.size.x, group->size.x, 1) << size.option << " page " << page;
        }
    }
}

TEST_F(LayoutJourney, OnAWideScreenEachTitleKeepsToTheEdgeOfItsCards) {
    const Size& size = SIZES[2];
    Drive& app = StartAtHome(size);
    // Kept from the first visit, to hold that home's title returns to the same place after the
    // settings had their own edge.
    const float margin = app.Place("TabTitle").min.x;
    app.DoAll({"tap SettingsTab", "until shown AnalyticsSwitch", "wait 1"});
    EXPECT_NEAR(app.Place("TabTitle").min.x, app.Place("Switches").min.x, 1);
    app.DoAll({"tap HomeTab", "wait 1"});
    EXPECT_NEAR(app.Place("TabTitle").min.x, margin, 1) << "home's rows run from the margin";

    app.DoAll({"tap honey", "until scene InGame", "until gone InGameSplash", "tap SettingsButton",
               "until shown SettingsScreen", "wait 1"});
    // The settings opened from within a toy have their back button on the edge of the cards, as
    // the tab has its title.
    EXPECT_NEAR(app.Place("BackButton").min.x, app.Place("Switches").min.x, 1);
}

}  // namespace
