/*
 * Checks the slime that wears a picture from the phone's folder, by painting pictures of known
 * content and measuring them again on the screen. A test writes its pictures, starts the app,
 * picks by file name and reads the disc's extent from a screenshot. The pictures and the stored
 * choice belong to the fixture's phone, so they outlast a new start within one test.
 */
#include <gmock/gmock.h>

#include "platform/permissions/Permissions.h"
#include "support/Phone.h"

using Engine::Bitmap;

namespace {

// DiscOnSlime tells disc from ground by comparing a channel with green: red leads green by 210 in
// RED and trails it by 180 in GREEN.
constexpr Bitmap::Pixel RED{230, 20, 20, 255};
constexpr Bitmap::Pixel BLUE{20, 20, 230, 255};
constexpr Bitmap::Pixel GREEN{20, 200, 20, 255};

class PhotoJourney : public testing::Test {
protected:
    /// A disc on green, a fifth as wide as the picture's shorter side.
    void AddPhoto(const std::string& name, Bitmap::Pixel disc, glm::ivec2 size = {600, 800}) {
        Bitmap photo(size.x, size.y, GREEN);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // At 600 by 800 the radius is 60 around (300, 400), which makes a disc about 120
                // wide.
                if (glm::length(Engine::Vec2(glm::ivec2(x, y) - size / 2)) < float(std::min(size.x, size.y)) / 10)
                    photo.At(x, y) = disc;
            }
        }
        phone.folder.Write("pictures/" + name, photo.EncodePng());
    }

    // Starts the app anew on each call, so a second call shows what outlives a restart.
    Drive& TapPhotoSlime() {
        Drive& app = phone.Start();
        app.DoAll({"until scene MainScene", "wait 1", "tap user_photo_slime", "wait 1"});
        return app;
    }

    static void Pick(Drive& app, const std::string& name) {
        app.DoAll({"until shown " + name, "wait 0.5", "tap " + name, "wait 1"});
    }

    /// The width and height of what the slime shows in this colour, in pixels.
    static glm::ivec2 DiscOnSlime(Drive& app, Bitmap::Pixel colour) {
        app.DoAll({"until shown ChangePhotoButton", "until gone InGameSplash", "wait 1"});
        app.Swipe({30, 300}, {32, 300}, 2);  // Sends the hint away.
        app.Do("wait 2");
        const Bitmap shot = app.Shot();
        // Every colour but RED is looked for in the blue channel, so a disc must be RED or BLUE.
        const int channel = colour == RED ? 0 : 2;
        const auto isDisc = [&](int x, int y) { return shot.At(x, y)[channel] > shot.At(x, y).g + 30; };
        // The bounds start inside out: if no pixel matches, the result is negative both ways,
        // which Shows takes as absent.
        glm::ivec2 first(shot.height), last(0);
        // Only the middle 400 rows are searched, so the picture must be at least that high, and a
        // taller disc would measure 399 at most.
        for (int y = shot.height / 2 - 200; y < shot.height / 2 + 200; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (isDisc(x, y)) first = glm::min(first, {x, y}), last = glm::max(last, {x, y});
            }
        }
        return last - first;
    }

    static bool Shows(Drive& app, Bitmap::Pixel colour) { return DiscOnSlime(app, colour).x > 40; }

    Phone phone;
};

}  // namespace

TEST_F(PhotoJourney, APhotoIsPickedChangedAndFoundAgainUntilItsFileIsGone) {
    AddPhoto("red.png", RED);
    AddPhoto("blue.png", BLUE);
    // The first 200 bytes alone: the file begins like a PNG but is cut short, so it can be picked
    // but not opened.
    phone.folder.Write("pictures/broken.png", phone.folder.Read("pictures/red.png").substr(0, 200));

    Drive& app = TapPhotoSlime();
    Pick(app, "red.png");
    EXPECT_TRUE(Shows(app, RED));

    app.Do("tap ChangePhotoButton");
    Pick(app, "blue.png");
    EXPECT_TRUE(Shows(app, BLUE));

    app.Do("tap ChangePhotoButton");
    Pick(app, "broken.png");
    app.Do("tap AlertOkButton");
    EXPECT_TRUE(Shows(app, BLUE));

    EXPECT_TRUE(Shows(TapPhotoSlime(), BLUE));

    // With the chosen file gone, the tap has to lead back to the picker.
    std::filesystem::remove(phone.folder / "pictures/blue.png");
    EXPECT_TRUE(TapPhotoSlime().IsShown("PhotoPicker"));
}

TEST_F(PhotoJourney, ThePickersGridIsCentredAndFillsTheWidth) {
    const std::vector<std::string> photos{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"};
    for (const std::string& photo : photos) AddPhoto(photo, RED, {64, 64});
    for (const auto& [size, width] : {std::pair{"440x1024", 440.0f}, {"540x960", 540.0f}, {"1536x2048", 1536.0f}}) {
        Drive& app = phone.Start({"--size", size});
        app.DoAll({"until scene MainScene", "wait 1", "tap user_photo_slime", "until shown a.png", "wait 1"});
        // These close in on the outermost tile edges, so the number of columns need not be known.
        // At 440 wide, tiles reaching from 12 to 428 leave 12 on either side and pass.
        float left = width, right = 0;
        for (const std::string& photo : photos) {
            const Engine::Rect tile = app.Place(photo);
            left = std::min(left, tile.min.x);
            right = std::max(right, tile.Max().x);
        }
        EXPECT_NEAR(left, width - right, 2) << size;
        EXPECT_LT(left, width / 10) << size;
    }
}

TEST_F(PhotoJourney, ACircleStaysRoundWhateverThePhotosShape) {
    AddPhoto("portrait.png", RED, {600, 1300});
    AddPhoto("square.png", RED, {700, 700});
    AddPhoto("landscape.png", RED, {3000, 1600});
    Drive& app = TapPhotoSlime();
    for (const char* name : {"portrait.png", "square.png", "landscape.png"}) {
        Pick(app, name);
        const glm::ivec2 disc = DiscOnSlime(app, RED);
        // Also keeps the next check's tolerance from shrinking to nothing: 6 percent of 40 is 2.4
        // pixels.
        EXPECT_GT(disc.x, 40) << name;
        EXPECT_NEAR(disc.x, disc.y, disc.x * 0.06) << name;
        app.Do("tap ChangePhotoButton");
    }
}

TEST_F(PhotoJourney, ARefusalLeadsToTheSettingsAndAnEmptyFolderIsNamed) {
    phone.SetPreference(std::string("permission:") + Platform::IPermissions::GALLERY, 0);
    Drive& app = TapPhotoSlime();
    app.DoAll({"tap OpenSettingsButton", "wait 1", "tap PhotosPermission", "tap AppSettingsDoneButton", "wait 1"});
    EXPECT_EQ(app.Scene(), "MainScene");
    // No AddPhoto was called in this test, so there is nothing to pick and the folder's path is
    // shown instead.
    app.DoAll({"tap user_photo_slime", "until shown NoPhotos"});
    EXPECT_TRUE(app.ShowsText((phone.folder / "pictures").string()));
    app.DoAll({"wait 1", "tap PickerCloseButton", "wait 1", "tap SettingsTab"});
    EXPECT_EQ(app.Errors(), 0);
}
