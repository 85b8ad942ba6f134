/*
 * Makes slimes step by step in the running app, and checks that each looks, gives way and sounds
 * as chosen, both in the preview and in play. Try measures a slime in numbers, so that tests can
 * compare two slimes or hold one to a bound. What was saved is read straight from the profile on
 * disk, and later starts on the same phone folder show what the app makes of it. Other tests put a
 * damaged profile or a hostile translation in place before the start.
 */
#include <gmock/gmock.h>

#include "fixtures/TestHost.h"
#include "support/Phone.h"

using Engine::Vec2;
using Engine::Vec3;
using nlohmann::json;

namespace {

constexpr const char* PROFILE = "data/network/playerData.dat";

/// What a finger in the middle of the slime is shown and gets back.
struct Impression {
    Vec3 colour{0};
    // How far the lowest vertex lies below a height of 0.5; 0 if none does.
    float dent = 0;
    float brightness = 0;  ///< Of the sound: how much of it is in its quick changes.
};

class CreationJourneyTest : public testing::Test {
protected:
    /// In development mode, where the profile is plain text.
    Drive& StartAtMySlimes() {
        Drive& app = phone.Start({"--dev"});
        app.DoAll({"until scene MainScene", "tap MySlimesTab"});
        return app;
    }

    // Reads the file, not the app's memory, so a change counts only once it is written. Parsing
    // needs the plain text of development mode.
    json SavedSlimes() const { return json::parse(phone.folder.Read(PROFILE))["CreativeTriggersList"]; }

    // The order matters: the colour is taken from a slime at rest, the dent while the finger is
    // still down, and the sound only after it is lifted. Both slimes of a comparison get the same
    // touches, so differences come from the slimes.
    Impression Try(Drive& app) const {
        Impression impression;
        app.Do("wait 3");
        const Engine::Bitmap shot = app.Shot();
        // Rows 150 to 549 are 400 rows, hence the divisor. Dividing each pixel as it is added
        // makes the sum the mean.
        for (int y = 150; y < 550; ++y) {
            for (int x = 0; x < shot.width; ++x) impression.colour += Vec3(shot.At(x, y)) / float(400 * shot.width);
        }

        app.DoAll({"down 1 270 480", "wait 2"});
        const json slime = app.Do("slime");
        // A vertex at height 0.2 gives a dent of 0.3; the deepest one counts.
        for (const json& vertex : slime["vertices"])
            impression.dent = std::max(impression.dent, 0.5f - float(vertex[1]));
        const std::string record = "sound " + (phone.folder / "sound.wav").string();
        // This recording is overwritten by the one after the strokes, so the sound of the press
        // and release stays out of the measurement.
        app.DoAll({"up 1", "wait 1", record});
        for (int stroke = 0; stroke < 4; ++stroke) app.Swipe({270, 420}, {270, 800}, 60);
        app.Do(record);
        impression.brightness = Brightness(phone.folder.Read("sound.wav"));
        return impression;
    }

    // Sums the steps between neighbouring samples and divides by the sum of their sizes, so
    // loudness cancels out. Samples 0, 100, 0, 100 give 300 / 200 = 1.5, while the slow 100, 101,
    // 102 give 2 / 203, about 0.01. Pure silence gives 0 / 0, a NaN, which fails every comparison
    // made with it here.
    static float Brightness(const std::string& wave) {
        constexpr size_t HEADER = 44, FRAME = 4;
        // Joins two bytes, low one first: 0x34 and 0x12 make 0x1234. The low byte is made unsigned
        // so that its sign can't spill into the high one. The other half of the four-byte frame is
        // skipped.
        const auto left = [&](size_t at) { return float(int16_t(uint8_t(wave[at]) | wave[at + 1] << 8)); };
        float level = 0, change = 0;
        // Starts at the second frame, since each is compared with the one before it.
        for (size_t at = HEADER + FRAME; at < wave.size(); at += FRAME) {
            level += std::abs(left(at));
            change += std::abs(left(at) - left(at - FRAME));
        }
        return change / level;
    }

    Phone phone;
};

TEST_F(CreationJourneyTest, TheChosenMaterialShowsWholeWithinTheMarginsAtEveryWidth) {
    for (const auto& [size, height] : {std::pair{"440x1024", 1024.0f}, {"540x960", 960.0f}, {"1536x2048", 2048.0f}}) {
        Drive& app = phone.Start({"--size", size});
        app.DoAll({"until scene MainScene", "tap MySlimesTab", "tap CreateButton", "until scene SlimeCreation",
                   "until shown glossy_material", "wait 1"});
        // On a screen 1024 pixels high this is 48 * 1024 / 2048 = 24 pixels.
        const float margin = 48 * height / 2048;          // The side margin, in canvas units, in this screen's pixels.
        const Engine::Rect chosen = app.Place("Sample");  // The first tile's, which a new slime starts on.
        // One pixel of slack allows for rounding.
        EXPECT_GE(chosen.min.x, margin - 1) << size;
        EXPECT_GT(chosen.min.y, 0) << size;
        // Places count upwards from the bottom of the screen, so the sample must end below its
        // label.
        EXPECT_LT(chosen.Max().y, app.Place("MaterialLabel").min.y) << size;
    }
}

TEST_F(CreationJourneyTest, EachMaterialsTileShowsTheColourOfTheSlimeItMakes) {
    Drive& app = StartAtMySlimes();
    app.DoAll({"tap CreateButton", "until scene SlimeCreation", "until shown glossy_material"});
    const auto mean = [](const Engine::Bitmap& shot, glm::ivec2 from, glm::ivec2 to) {
        Vec3 sum{0};
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) sum += Vec3(shot.At(x, y));
        }
        return sum / float((to.x - from.x) * (to.y - from.y));
    };
    for (const std::string material : {"glossy", "butter", "cloud", "foam", "glitter", "metal", "jelly", "pearl"}) {
        app.DoAll({"tap " + material + "_material", "wait 1"});
        const Engine::Bitmap shot = app.Shot();
        const Engine::Rect tile = app.Place(material + "_material");
        // Screenshot rows count from the top and places from the bottom, so the height is turned
        // over.
        const glm::ivec2 centre{int(tile.Center().x), shot.height - int(tile.Center().y)};
        // A fifth of the shorter side each way: a tile of 100 by 120 is sampled in a square of 40
        // by 40 at its centre, clear of its edges.
        const glm::ivec2 reach{int(std::min(tile.size.x, tile.size.y) / 5)};
        const Vec3 shown = mean(shot, centre - reach, centre + reach);
        // The slime itself, over the same rows that Try averages.
        const Vec3 made = mean(shot, {0, 150}, {shot.width, 550});
        EXPECT_LT(glm::distance(shown, made), 30) << material;
    }
}

TEST_F(CreationJourneyTest, HeartsShowSolidOverABeadedMaterial) {
    Drive& app = StartAtMySlimes();
    app.DoAll({"tap CreateButton", "until scene SlimeCreation", "until shown foam_material", "tap foam_material",
               "tap NextButton", "tap NextButton", "tap NextButton", "drag hearts_decor_sc DropRing", "wait 2"});
    // The hearts' deeper pinks, which beads or a glossy skin drawn over them would wash towards white.
    const Engine::Bitmap shot = app.Shot();
    const auto pink = std::ranges::count_if(
        shot.pixels, [](const auto& pixel) { return pixel.r > 200 && pixel.g < 110 && pixel.b < 200; });
    // More than 0.4 % of the picture: at 540 by 960 pixels, over 2073 of them.
    EXPECT_GT(size_t(pink), shot.pixels.size() / 250);
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(CreationJourneyTest, ASlimeMadeWithEveryStepIsKeptPlaysLikeItsPreviewAndCanBeDeleted) {
    Drive& maker = StartAtMySlimes();
    maker.DoAll({"tap CreateButton", "until scene SlimeCreation", "until shown NextButton"});
    // Measured before anything is chosen, as the baseline for the preview.
    const Impression plain = Try(maker);
    // Each tap on NextButton moves on one step, and a step's items can be used only while it is
    // open, so the order here follows the app's own.
    maker.DoAll({"tap butter_material", "tap NextButton", "drag firm_settings_sc DropRing",
                 "drag light_settings_sc DropRing", "tap NextButton", "drag ocean_color_sc DropRing", "tap NextButton",
                 "drag stars_decor_sc DropRing", "drag gems_decor_sc DropRing", "tap NextButton", "tap VibrationSlider",
                 "tap NextButton", "tap SoundButton", "tap foil_sound", "tap NextButton", "tap NameField",
                 "type Tide {Pool}"});
    const Impression preview = Try(maker);
    maker.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene MainScene"});
    EXPECT_EQ(maker.Errors(), 0);
    // The choices must show clearly: another colour, a dent at least a fifth shallower and a sound
    // half as bright again. Otherwise the later match between preview and play would prove little.
    EXPECT_GT(glm::distance(preview.colour, plain.colour), 100);
    EXPECT_LT(preview.dent, plain.dent * 0.8f);
    EXPECT_GT(preview.brightness, plain.brightness * 1.5f);

    // A second start on the same folder, so the slime can come only from what the first one saved.
    Drive& app = StartAtMySlimes();
    const std::string id = SavedSlimes().at(0)["Id"];
    app.Do("until shown " + id);
    EXPECT_TRUE(app.ShowsText("Tide {Pool}"));
    app.DoAll({"tap " + id, "until scene InGame", "until shown LibraryButton", "until gone InGameSplash"});
    const Impression played = Try(app);
    EXPECT_LT(glm::distance(played.colour, preview.colour), 25) << "only the decorations lie elsewhere";
    // A preview dent of 0.2 allows 0.17 to 0.23 in play.
    EXPECT_NEAR(played.dent, preview.dent, preview.dent * 0.15f);
    EXPECT_NEAR(played.brightness, preview.brightness, preview.brightness * 0.2f);

    app.DoAll({"tap LibraryButton", "until shown TriggersLibraryScreen/" + id, "tap CloseButton", "tap BackButton",
               "until scene MainScene", "tap MySlimesTab", "tap EditButton", "tap " + id + "/RemoveButton",
               "until gone " + id});
    // The app is still running, so the deletion must already be on disk.
    EXPECT_THAT(SavedSlimes(), testing::IsEmpty());
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(CreationJourneyTest, MadeFromPlayItIsTheToyThatPlayReturnsTo) {
    Drive& app = phone.Start();
    app.DoAll({"until scene MainScene", "tap pink_slime", "until scene InGame", "tap CreateButton",
               "until scene SlimeCreation", "tap NextButton", "tap SoundTab", "tap NextButton"});
    EXPECT_GE(app.Place("Text").min.x, app.Place("Window").min.x) << "the default name is in sight";
    // Creation was entered from play, so closing the last step must lead to InGame and not to
    // MainScene.
    app.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene InGame", "until shown TriggerName", "wait 1"});
    EXPECT_EQ(app.Text("TriggerName"), "Slime #1");
}

TEST_F(CreationJourneyTest, AHostsTranslationMakesNoHugeNameAndATypedNameIsCutToWhatASlotShows) {
    TestHost host(TestHost::CloudFolder());
    std::string table = phone.folder.Read(TestHost::CloudFolder() + "/ANDROID/1.0.0/localization.txt");
    const std::string term = "Slime creation/default_name,";
    const size_t line = table.find(term);
    ASSERT_NE(line, table.npos);
    // Replaces the whole entry up to its line break with a pattern that would pad the name to 400
    // million characters.
    table.replace(line, table.find('\n', line) - line, term + "\"{:>400000000}\"");
    host.Serve("localization.txt", table);
    phone.settings["storage"]["url"] = host.Url();
    const std::string typed = "Tide pool of the \u00E9vening light, and more";

    // The first pass starts without the host's table and fetches it; the second starts with it in
    // place. Both must give a plain default name.
    for (const bool isDownloaded : {false, true}) {
        Drive& app = StartAtMySlimes();
        app.DoAll(
            {"tap CreateButton", "until scene SlimeCreation", "tap NextButton", "tap SoundTab", "tap NextButton"});
        EXPECT_TRUE(app.ShowsText(isDownloaded ? "Slime #2" : "Slime #1")) << isDownloaded;
        if (isDownloaded) app.DoAll({"tap NameField", "type " + typed});
        app.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene MainScene"});
        // Without the fetched file the second pass would test nothing new.
        ASSERT_TRUE(std::filesystem::exists(phone.folder / "data/network/localization.txt"));
    }
    phone.Quit();
    EXPECT_EQ(SavedSlimes().at(0)["Name"], "Slime #1");
    // The cut keeps 32 characters, not bytes: the accented letter takes two bytes in UTF-8 but
    // counts once.
    EXPECT_EQ(SavedSlimes().at(1)["Name"], "Tide pool of the \u00E9vening light, ");
}

TEST_F(CreationJourneyTest, AStoredNameTooLongForASlotIsShownCut) {
    // 8 + 24 = 32 characters, the same limit as for a typed name. The stored name goes on with
    // another letter, so a cut one character late would show.
    const std::string shown = "Longest " + std::string(24, 'n');
    phone.folder.Write(PROFILE, R"({"CreativeTriggersList": [{"Id": "long", "BuilderVersion": 2, "Name": ")" + shown +
                                    std::string(100000, 'g') + R"("}]})");
    Drive& app = StartAtMySlimes();
    app.Do("until shown long");
    EXPECT_TRUE(app.ShowsText(shown));
    EXPECT_FALSE(app.ShowsText(shown + 'g'));
}

TEST_F(CreationJourneyTest, DamagedSlimesStillListPlayAndCanBeDeleted) {
    // Three kinds of damage: nearly everything absent, names that match nothing, and numbers far
    // out of range.
    phone.folder.Write(PROFILE, R"({"CreativeTriggersList": [
        {"Id": "bare"},
        {"Id": "unknown", "BuilderVersion": 2, "Material": "lava", "DecorationIDs": ["skulls"], "BankName": "thunder"},
        {"Id": "wild", "BuilderVersion": 2, "Color": {"r": 1e30, "g": -4, "b": 0.5, "a": 9}, "Intensive": -1e39,
         "Vibration": 99999, "TriggerSettings": {"force": 1e38, "springForce": -5, "damping": 1e9, "lerpDist": 0,
         "disturbancePointsNumber": 2000000000, "xSize": -1, "uniformScale": 0, "isShapeMemorySupported": true}}]})");
    // An intensity of -1e39 is more than a slime's number can hold: damage, which is told.
    Drive& app = phone.Start({"--dev"});
    // The alert about the damage has to be closed before the tab can be used.
    app.DoAll({"until scene MainScene", "tap AlertOkButton", "tap MySlimesTab"});
    for (const std::string id : {"bare", "unknown", "wild"}) {
        app.DoAll({"tap " + id, "until scene InGame", "until shown BackButton", "until gone InGameSplash"});
        const Impression impression = Try(app);
        EXPECT_GT(glm::length(impression.colour), 100) << id;
        EXPECT_GT(impression.dent, 0) << id;
        EXPECT_GT(impression.brightness, 0) << id;
        app.DoAll({"tap BackButton", "until scene MainScene", "tap MySlimesTab", "tap EditButton",
                   "tap " + id + "/RemoveButton", "until gone " + id});
        // Leaves edit mode, so that the next tap on a slime plays it. After the last one there is
        // none left to play.
        if (id != "wild") app.Do("tap EditButton");
    }
    EXPECT_THAT(SavedSlimes(), testing::IsEmpty());
}

}  // namespace
