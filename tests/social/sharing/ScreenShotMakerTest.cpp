/*
 * Captures a camera that shows one flat colour, then checks the returned picture and the files
 * written in each format. With a single colour, the expected pixels and raw bytes are known in
 * advance.
 */
#include "social/sharing/ScreenShotMaker.h"

#include "app/startup/DataFolder.h"
#include "fixtures/TempFolder.h"
#include "scenes/social/ShareTemplates.h"
#include "support/EngineTest.h"

using namespace Engine;
using Format = ScreenShotMaker::Format;

namespace {

class ScreenShotMakerTest : public EngineTest {
protected:
    // A capture needs a drawn picture to read back, so this runtime renders offscreen.
    ScreenShotMakerTest() : EngineTest(Runtime::Display::Offscreen) {}

    TempFolder folder;
    std::unique_ptr<Velmora::DataFolder> dataFolder = std::move(*Velmora::DataFolder::Open(folder.Path()));
};

}  // namespace

TEST_F(ScreenShotMakerTest, WritesNoFileUnlessAskedAndThenOneInEachFormat) {
    Camera& toy = Root().CreateChild("Toy").Add<Camera>();
    toy.backgroundColor = Rgb(0x4080C0);
    SlimeScreenShotMaker& maker = Instantiate(Velmora::CaptureTemplate, Root());
    // The last pixel of an 882 by 668 picture, so this checks its far corner too.
    EXPECT_EQ(maker.CaptureScreenshot(toy)->At(881, 667), Bitmap::Pixel(0x40, 0x80, 0xC0, 255));
    // The capture must not leave the camera drawing into its texture.
    EXPECT_EQ(toy.targetTexture, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "Screenshots"));

    maker.isWriteToFile = true;
    for (const Format format : {Format::RAW, Format::JPG, Format::PNG, Format::PPM}) {
        maker.format = format;
        maker.CaptureScreenshot(toy);
    }
    Destroy(maker.Object());
    Frames();

    const auto file = [&](const std::string& extension) {
        return folder.Read("Screenshots/screenShot_882x668." + extension);
    };
    // Three bytes a pixel make 1,767,528 in all.
    EXPECT_EQ(file("raw").size(), 882u * 668 * 3);
    // The fourth byte is the next pixel's red, so no alpha lies between.
    EXPECT_TRUE(file("raw").starts_with("\x40\x80\xC0\x40"));
    EXPECT_TRUE(file("ppm") == "P6\n882 668\n255\n" + file("raw"));
    for (const char* extension : {"jpg", "png"}) EXPECT_EQ(*Bitmap::Measure(file(extension)), glm::ivec2(882, 668));
}
