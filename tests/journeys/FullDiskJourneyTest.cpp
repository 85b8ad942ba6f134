/*
 * Fills a small disk at chosen moments and checks that a save which fails says why, leaves the
 * screen telling the truth, and works once there is room. The disk is mounted over the phone's
 * data folder, so it limits just what the app stores there. Each test fills it right before the
 * tap that saves, expects the alert, makes room later, and starts the app again to see what really
 * reached the disk.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"
#include "support/SmallDisk.h"

namespace {

/// The disk fills up while the app runs, and room is made again later.
class FullDiskJourney : public testing::Test {
protected:
    // Skipping here also keeps the test's body from running, which would otherwise fill no disk
    // and wait for alerts that do not come.
    void SetUp() override {
        if (!disk.IsMounted()) GTEST_SKIP() << "A small disk needs the right to mount one";
    }

    Drive& StartAtMySlimes() {
        Drive& app = phone.Start();
        app.DoAll({"until scene MainScene", "tap MySlimesTab"});
        return app;
    }

    /// Stops before the tap that saves it.
    static void MakeSlime(Drive& app) {
        // Needs the My Slimes tab on screen. It ends on the last step, where one more tap on
        // NextButton saves.
        app.DoAll(
            {"tap CreateButton", "until scene SlimeCreation", "tap NextButton", "tap SoundTab", "tap NextButton"});
    }

    /// Answers the alert that says why.
    static void ExpectNotSaved(Drive& app, const std::string& what) {
        // Both the action that failed and the common reason must be on show before the alert is
        // dismissed.
        app.Do("until shown AlertOkButton");
        EXPECT_TRUE(app.ShowsText(what));
        EXPECT_TRUE(app.ShowsText("There is no room left on this device"));
        app.DoAll({"tap AlertOkButton", "until gone AlertOkButton"});
    }

    Phone phone;
    // Declared after the phone because it is built from the phone's folder. It is therefore
    // destroyed first, while that folder still exists.
    SmallDisk disk{phone.folder / "data"};
};

TEST_F(FullDiskJourney, ASlimeThatCannotBeSavedSaysWhyStaysOnItsLastStepAndIsSavedOnceThereIsRoom) {
    Drive& first = StartAtMySlimes();
    MakeSlime(first);
    // One slime is saved while there is room, so that the full disk has something it could lose.
    first.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene MainScene", "tap MySlimesTab"});
    MakeSlime(first);
    disk.Fill();
    first.Do("tap NextButton");
    ExpectNotSaved(first, "Your slime could not be saved");
    EXPECT_EQ(first.Scene(), "SlimeCreation");
    EXPECT_TRUE(first.IsShown("NameField"));

    phone.Quit();  // With the disk still full: nothing on it may be lost meanwhile.
    Drive& second = StartAtMySlimes();
    second.Do("until shown CreateButton");
    EXPECT_TRUE(second.ShowsText("Slime #1"));
    MakeSlime(second);
    disk.Fill();
    second.Do("tap NextButton");
    ExpectNotSaved(second, "Your slime could not be saved");
    // The same tap is repeated on the step that stayed open, without making the slime again.
    disk.MakeRoom();
    second.DoAll({"tap NextButton", "until shown ShareCloseButton", "tap ShareCloseButton", "until scene MainScene"});

    // A new start shows what is on the disk, not what the last run remembered. The second slime is
    // #2, so the attempts that failed used up no number.
    Drive& third = StartAtMySlimes();
    third.Do("until shown CreateButton");
    EXPECT_TRUE(third.ShowsText("Slime #1"));
    EXPECT_TRUE(third.ShowsText("Slime #2"));
}

TEST_F(FullDiskJourney, AFavouriteOrARemovalThatCannotBeSavedIsUndoneOnScreenAndTriedAgainLater) {
    // Leaves exactly one slime, and then one favourite, so that each removal below empties its
    // list.
    Drive& first = StartAtMySlimes();
    MakeSlime(first);
    first.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene MainScene", "tap HomeTab", "tap honey",
                 "until scene InGame", "until shown FavoriteToggle"});
    disk.Fill();
    first.Do("tap FavoriteToggle");
    ExpectNotSaved(first, "Your favourites could not be changed");
    EXPECT_TRUE(first.IsShown("NotFavorite"));
    disk.MakeRoom();
    first.DoAll({"tap FavoriteToggle", "until shown IsFavorite", "tap BackButton", "until scene MainScene"});

    for (const std::string tab : {"FavoritesTab", "MySlimesTab"}) {
        SCOPED_TRACE(tab);
        first.DoAll({"tap " + tab, "tap EditButton", "until shown RemoveButton"});
        // Asks for the tree at each call, so it counts the buttons as they are at that moment,
        // before and after the failed removal.
        const auto removeButtons = [&] {
            const nlohmann::json tree = first.Do("tree");
            return std::ranges::count(tree["objects"], "RemoveButton",
                                      [](const auto& object) { return object["name"]; });
        };
        // With a single button, the plain name is enough to tap the slime's, whose id the test
        // does not know.
        ASSERT_EQ(removeButtons(), 1);
        disk.Fill();
        first.Do(tab == "FavoritesTab" ? "tap honey/RemoveButton" : "tap RemoveButton");
        ExpectNotSaved(
            first, tab == "FavoritesTab" ? "The toy is still among your favourites" : "The slime could not be removed");
        // The card that could not be removed is still there, with its button.
        EXPECT_EQ(removeButtons(), 1);
        disk.MakeRoom();
        first.DoAll({tab == "FavoritesTab" ? "tap honey/RemoveButton" : "tap RemoveButton", "until shown EmptyNote"});
    }

    Drive& second = StartAtMySlimes();
    // Waiting for the button means the tab is on show, so a missing "Slime #1" is not just a tab
    // that has yet to open.
    second.Do("until shown CreateButton");
    EXPECT_FALSE(second.ShowsText("Slime #1"));
    second.DoAll({"tap FavoritesTab", "until shown EmptyNote"});
}

TEST_F(FullDiskJourney, APhotoThatCannotBeRememberedIsPlayedAndSaysSo) {
    phone.folder.Write("pictures/red.png", Engine::Bitmap(60, 80, {220, 30, 40, 255}).EncodePng());
    Drive& first = phone.Start();
    first.DoAll({"until scene MainScene", "tap user_photo_slime", "until shown red.png"});
    // Filled only once the picker is open, so remembering the choice is the step that fails.
    disk.Fill();
    first.Do("tap red.png");
    ExpectNotSaved(first, "This photo is not saved yet");
    first.DoAll({"until scene InGame", "until shown ChangePhotoButton"});
    phone.Quit();

    disk.MakeRoom();
    Drive& second = phone.Start();
    // The picker opens again, as nothing was remembered. Had the photo been saved after all, the
    // slime would open without asking.
    second.DoAll({"until scene MainScene", "tap user_photo_slime", "until shown red.png"});
}

}  // namespace
