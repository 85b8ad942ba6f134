/*
 * Makes JPEGs with a chosen orientation, size or number of scans and checks how Photo loads and
 * lists them, and how a folder gallery keeps them. CameraJpeg() puts a handmade Exif block into an
 * ordinary encoded picture, so a test can tell from where the white corner lands whether the photo
 * was turned.
 */
#include "platform/gallery/Photo.h"

#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "fixtures/Jpeg.h"
#include "fixtures/TempFolder.h"
#include "platform/gallery/Gallery.h"

using Engine::Bitmap;
using namespace std::string_literals;

namespace {

/// Twice as wide as high, and white in its top left quarter only. Its first IFD holds the orientation and then
/// `pointers` pointers to itself as the Exif IFD.
std::string CameraJpeg(int orientation, int pointers = 0) {
    Bitmap picture(128, 64, {0, 0, 0, 255});
    for (int y = 0; y < 32; ++y) std::fill_n(&picture.At(0, y), 64, Bitmap::Pixel(255));
    // Writes a number with its highest byte first, as the "MM" at the head of the block promises.
    const auto big = [](uint32_t value, int bytes) {
        std::string number;
        for (int i = bytes - 1; i >= 0; --i) number += char(value >> (8 * i));
        return number;
    };
    // The header takes 8 bytes, so the first IFD starts at offset 8. The s suffix matters: without
    // it each literal would end at its first zero byte.
    std::string tiff =
        "MM\0\x2A"s + big(8, 4) + big(1 + pointers, 2) + "\x01\x12\0\x03\0\0\0\x01\0"s + char(orientation) + "\0\0"s;
    // Each entry points to offset 8 again, back to the IFD that holds it, so a reader that
    // followed them all would go round without end.
    for (int i = 0; i < pointers; ++i) tiff += "\x87\x69\0\x04\0\0\0\x01"s + big(8, 4);
    tiff += big(0, 4);
    // The length counts its own two bytes and the six of "Exif" with its zeros. Without pointers
    // the block has 26 bytes, which makes 34. With 5000 pointers it is 60034, still within the
    // 65535 that two bytes can hold.
    const std::string exif = "\xFF\xE1"s + big(uint32_t(2 + 6 + tiff.size()), 2) + "Exif\0\0"s + tiff;
    // Goes in after the two bytes that open every JPEG.
    return picture.EncodeJpeg().insert(2, exif);
}

}  // namespace

TEST(Photo, IsScaledDownAndTurnedUpright) {
    const TempFolder folder;
    const glm::ivec2 WHITE_CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const auto photo = Platform::Photo::Load(folder.Write("photo.jpg", CameraJpeg(orientation)), 32);
        ASSERT_TRUE(photo) << photo.Error();
        const glm::ivec2 size(photo->width, photo->height);
        EXPECT_EQ(size, orientation < 5 ? glm::ivec2(32, 16) : glm::ivec2(16, 32)) << orientation;
        // Scales a corner of zeros and ones to the last pixel: orientation 6 has {1, 0} and a size
        // of 16 by 32, so the white is looked for at (15, 0).
        const glm::ivec2 corner = WHITE_CORNERS[orientation - 1] * (size - 1);
        EXPECT_GT(photo->At(corner.x, corner.y).r, 200) << orientation;
    }
}

TEST(Photo, AnExifOfMorePointersThanACameraWritesIsReadAsUpright) {
    const TempFolder folder;
    // Orientation 6 turns the wide picture on its side, so being higher than wide shows that the
    // orientation was read. Eight pointers are still accepted, and from nine on the picture stays
    // as it is stored.
    for (const auto& [pointers, isTurned] : {std::pair{0, true}, {8, true}, {9, false}, {5'000, false}}) {
        const auto photo = Platform::Photo::Load(folder.Write("photo.jpg", CameraJpeg(6, pointers)), 32);
        ASSERT_TRUE(photo) << photo.Error();
        EXPECT_EQ(photo->height > photo->width, isTurned) << pointers << " pointers";
    }
}

TEST(Photo, AJpegOfManyScansIsRefusedOnceItsWholeSizeWouldOutweighThePixelsThatMayBeDecoded) {
    const TempFolder folder;
    const struct {
        int width;
        int height;
        bool progressive;
        bool fullColour;
        bool loads;
    } cases[] = {
        {16'000, 6'800, false, false, true},  // Read at an eighth, a few rows at a time.
        {16'000, 6'800, true, false, false},  // Whose coefficients alone would take 320 MB.
        {3'000, 2'000, true, false, true},
        {6'000, 4'000, true, true, true},  // The largest picture that may be decoded, with all of its colour.
    };
    for (const auto& [width, height, progressive, fullColour, loads] : cases) {
        const auto photo =
            Platform::Photo::Load(folder.Write("photo.jpg", HollowJpeg(width, height, progressive, fullColour)), 256);
        EXPECT_EQ(bool(photo), loads) << width << "x" << height << (progressive ? ", progressive" : "");
        // The pictures are all wider than high, so the limit of 256 falls on the width.
        EXPECT_EQ(photo ? photo->width : 0, loads ? 256 : 0) << width << "x" << height;
        EXPECT_EQ(photo ? "" : photo.Error(), loads ? "" : "the picture is too large");
    }
}

TEST(Photo, ListsPicturesNewestFirstAndLeavesOutWhatIsHiddenOrOfAnotherKind) {
    const TempFolder folder;
    auto time = std::filesystem::file_time_type::clock::now();
    // Each file is a second newer than the one before, so the expected order is this one reversed.
    // The files are empty, so the name alone decides their kind, and "JPG" counts in capitals too.
    for (const char* name : {"old.JPG", "notes.txt", "trip/middle.png", ".thumbs/x.png", ".y.png", "new.webp"}) {
        std::filesystem::last_write_time(folder.Write(name, ""), time += std::chrono::seconds(1));
    }
    EXPECT_THAT(Platform::Photo::List(folder.Path()),
                testing::ElementsAre(folder / "new.webp", folder / "trip/middle.png", folder / "old.JPG"));
    EXPECT_THAT(Platform::Photo::List(folder / "missing"), testing::IsEmpty());
}

TEST(Gallery, DecodesAFileOnceUntilItChangesOrGoes) {
    const TempFolder folder;
    const auto gallery = Platform::MakeFolderGallery(folder.Path());
    const std::string path = folder.Write("photo.jpg", CameraJpeg(1));
    const auto first = gallery->LoadImage(path, 64);
    ASSERT_TRUE(first);
    // The very same picture comes back, which shows that the file was not decoded again.
    EXPECT_EQ(gallery->LoadImage(path, 64), first);

    // Cut to 700 bytes, the file can no longer be decoded. The answer has to be null and not the
    // picture kept from before.
    folder.Write("photo.jpg", CameraJpeg(1).substr(0, 700));
    EXPECT_EQ(gallery->LoadImage(path, 64), nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(gallery->LoadImage(path, 64), nullptr);
}
