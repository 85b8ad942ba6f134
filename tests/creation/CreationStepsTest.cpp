/*
 * Drives the whole app through slime creation by scripted taps and drags, and judges it by what is
 * on screen and by the profile it leaves behind. A test opens the app at the creation scene, works
 * through some steps and finishes through the sound and name steps. SavedSlimes then quits the app
 * and reads the profile file. The phone outlives each run of the app, so what one run saved or
 * learned is there for the next Open.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Phone.h"

using Engine::Vec2;
using nlohmann::json;

namespace {

class CreationStepsTest : public testing::Test {
protected:
    /// In development mode, where the profile is plain text.
    Drive& Open() {
        app = &phone.Start({"--dev", "--scene", "SlimeCreation"});
        app->Do("until shown NextButton");
        return *app;
    }

    // The first NextButton leads from the sound step to the name step, the second one saves.
    void SaveFromSoundStep() { app->DoAll({"tap SoundTab", "tap NextButton", "tap NextButton"}); }
    json SavedSlimes() {
        // The app is quit before its file is read, so Open must come before app is used again.
        phone.Quit();
        return json::parse(phone.folder.Read("data/network/playerData.dat"))["CreativeTriggersList"];
    }

    Vec2 Centre(const std::string& object) { return app->Place(object).Center(); }

    /// Straight up out of the list, and then across.
    void Carry(const std::string& ingredient, Vec2 to) {
        // The lead of 40 straight up marks the gesture as a drag of the ingredient, since a
        // sideways one scrolls the list. A frame after each event lets the app see the positions
        // one by one.
        const Vec2 from = Centre(ingredient);
        app->DoAll({Finger("down", from), "frames 1", Finger("move", from + Vec2(0, 40)), "frames 1",
                    Finger("move", to), "frames 1", "up 1", "frames 1"});
    }
    // The 1 is the finger's number: a move to (500, 850) becomes "move 1 500 850".
    static std::string Finger(const char* verb, Vec2 at) { return fmt::format("{} 1 {} {}", verb, at.x, at.y); }

    Phone phone;
    // Null until Open, and set anew by each Open.
    Drive* app = nullptr;
};

TEST_F(CreationStepsTest, EachStepShowsItsOwnControlsAndNextGoesOnFromATab) {
    Open();
    const struct {
        const char* tap;
        const char* header;
        bool clear, tabs, ring;
    } steps[] = {
        {"cloud_material", "Pick a material", false, false, false}, {"NextButton", "Drop in a feel", true, true, true},
        {"VibrationTab", "Set the vibration", true, true, false},   {"ColourTab", "Drop in a colour", true, true, true},
        {"NextButton", "Drop in some decor", true, true, true},     {"SoundTab", "Choose a sound", true, true, false},
        {"NextButton", "Name your slime", true, false, false}};
    // The rows build on each other. NextButton after ColourTab has to open the decor step, so it
    // goes on from the tab last tapped and not from the last step that NextButton reached.
    for (const auto& [tap, header, clear, tabs, ring] : steps) {
        app->Do(std::string("tap ") + tap);
        EXPECT_EQ(app->Text("Header"), header);
        EXPECT_EQ(app->IsShown("ClearButton"), clear) << header;
        EXPECT_EQ(app->IsShown("StepTabs"), tabs) << header;
        EXPECT_EQ(app->IsShown("DropRing"), ring) << header;
    }
    EXPECT_EQ(app->Errors(), 0);
}

TEST_F(CreationStepsTest, ADropCountsWhereTheIconMeetsTheRingUpToTheLimit) {
    Open().DoAll({"tap NextButton", "tap DecorTab"});
    const Engine::Rect ring = app->Place("DropRing");
    // The distance between the centres at which the two edges just meet along an axis: a ring 300
    // wide and an icon 100 wide would touch at 200.
    const float touching = ring.size.x / 2 + app->Place("flower_decor_sc_icon").size.x / 2;
    int packs = 0;
    for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        // Four units too far must not count and four units of overlap must, from each side. The
        // counter therefore reads 0, 1, 1, 2, 2, 3, 3, 4, and the same pack counts again with each
        // drop.
        for (const float margin : {4, -4}) {
            Carry("flower_decor_sc", ring.Center() + side * (touching + margin));
            packs += margin < 0;
            EXPECT_EQ(app->Text("PackCount"), fmt::format("{}/5", packs));
        }
    }
    // Stars make the fifth pack, so hearts find the ring full and change nothing.
    app->DoAll({"drag stars_decor_sc DropRing", "drag hearts_decor_sc DropRing"});
    EXPECT_EQ(app->Text("PackCount"), "5/5");
    app->DoAll({"tap ClearButton", "drag sequins_decor_sc DropRing"});
    EXPECT_EQ(app->Text("PackCount"), "1/5");
    SaveFromSoundStep();
    EXPECT_EQ(SavedSlimes()[0]["DecorationIDs"], json{"sequins"});
}

TEST_F(CreationStepsTest, AnIconAlwaysGetsHomeAndSidewaysDragsScrollTheList) {
    Open().DoAll({"tap NextButton", "tap ColourTab"});
    const Vec2 home = Centre("sky_color_sc_icon");
    Carry("sky_color_sc", {500, 850});
    // Few enough frames that the icon is still on its way back when it is grabbed again. Were its
    // place at that moment taken for its home, it would come to rest there.
    app->Do("frames 3");
    Carry("sky_color_sc", {40, 850});  // While it is still sliding home.
    app->Do("wait 0.6");
    EXPECT_EQ(Centre("sky_color_sc_icon"), home);

    // The finger is still down when the tab changes, and is lifted while another step is showing.
    app->DoAll({Finger("down", home), "frames 1", Finger("move", home + Vec2(0, 300)), "frames 1", "tap DecorTab",
                "up 1", "tap ColourTab"});
    EXPECT_EQ(Centre("sky_color_sc_icon"), home) << "its step was left in the middle of the drag";

    // Mostly sideways, so the list scrolls and the next ingredient moves to about where the first
    // one was.
    app->Swipe(home, home - Vec2(100, 10), 20);
    EXPECT_LT(Centre("mint_color_sc_icon").x, home.x + 20);
    SaveFromSoundStep();
    EXPECT_EQ(SavedSlimes()[0]["Intensive"], 0) << "no drop counted";
}

TEST_F(CreationStepsTest, TheVibrationControlsPickThePatternThatIsSaved) {
    // Taps on the vibration step and the value saved after them. The slider has no effect while
    // the switch is off, and switching off and on again gives 1, not the untouched 106.
    const std::pair<std::vector<std::string>, int> cases[] = {{{}, 106},
                                                              {{"VibrationSwitch"}, 0},
                                                              {{"VibrationSwitch", "VibrationSlider"}, 0},
                                                              {{"VibrationSwitch", "VibrationSwitch"}, 1},
                                                              {{"VibrationSwitch", "ClearButton"}, 1},
                                                              {{"VibrationSlider"}, 100}};
    // Each case runs the app anew on the same profile and adds one slime, hence the back() below.
    for (const auto& [taps, pattern] : cases) {
        Open().DoAll({"tap NextButton", "tap VibrationTab"});
        for (const std::string& control : taps) app->Do("tap " + control);
        SaveFromSoundStep();
        EXPECT_EQ(SavedSlimes().back()["Vibration"], pattern) << testing::PrintToString(taps);
    }
}

TEST_F(CreationStepsTest, ANameTypedAndNotSubmittedIsSavedExactlyAsFarAsItFitsAndOnceByADoubleTap) {
    // Counted in characters, not bytes: 21 up to the emoji and 11 more. Markup, quotes, braces, a
    // backslash and right-to-left letters must all come through unchanged.
    const std::string fits = R"(<b>"Ünï" {0} \ שלום 😀)" + std::string(11, 'w');  // 32 characters.
    const std::string name = fits + std::string(400, 'w');
    Open().DoAll({"tap NextButton", "tap SoundTab", "tap NextButton", "tap NameField", "type " + name});
    // Read once beforehand, so that the second tap lands on the same spot whatever the first one
    // has changed.
    const Vec2 save = Centre("NextButton");
    for (int tap = 0; tap < 2; ++tap) app->DoAll({Finger("down", save), "frames 1", "up 1", "frames 1"});
    app->Do("until shown ShareCloseButton");
    const json slimes = SavedSlimes();
    ASSERT_EQ(slimes.size(), 1u);
    EXPECT_EQ(slimes[0]["Name"], fits);
}

TEST_F(CreationStepsTest, LeavingAsksFirstSavesNothingAndKeepsTheTutorialUntilADrop) {
    Open().DoAll({"tap NextButton", "until shown TutorialHand", "tap ExitButton", "tap CancelExitButton"});
    EXPECT_EQ(app->Scene(), "SlimeCreation");
    app->DoAll({"tap ExitButton", "tap ApplyExitButton", "until gone NextButton"});
    EXPECT_THAT(SavedSlimes(), testing::IsEmpty());

    // No drop was made in the run before, so the hand shows again: first over an ingredient, later
    // over the ring.
    Open().DoAll({"tap NextButton", "wait 0.4"});
    const auto handCovers = [&](const char* object) { return app->Place("TutorialHand").Contains(Centre(object)); };
    EXPECT_TRUE(handCovers("soft_settings_sc_icon"));
    app->Do("wait 2.7");
    EXPECT_TRUE(handCovers("DropRing"));
    // A different ingredient from the one that the hand points at ends the tutorial as well.
    app->Do("drag firm_settings_sc DropRing");
    EXPECT_FALSE(app->IsShown("TutorialHand"));

    // The hand was there after 0.4 seconds before, so a whole second is time enough for it to
    // show.
    Open().DoAll({"tap NextButton", "wait 1"});
    EXPECT_FALSE(app->IsShown("TutorialHand"));
}

}  // namespace
