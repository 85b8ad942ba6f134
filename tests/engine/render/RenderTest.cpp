/*
 * Draws small scenes offscreen and judges them by the pixels read back, the number of draw calls
 * and the errors gathered. Several scenes are made of CameraFromAbove, which looks straight down,
 * and Tile; Frames or Wait must run before PixelAt, since a change shows once a frame has been
 * drawn. The Bitmap tests use no scene: they build picture files with the encoders, with Png and
 * Compressed, or with the fixtures' helpers, and compare what decoding makes of them.
 */
#include <zlib.h>

#include <functional>
#include <tuple>

#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Gui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneFade.h"
#include "engine/render/SpriteRenderer.h"
#include "fixtures/Jpeg.h"
#include "fixtures/Png.h"
#include "support/EngineTest.h"

using namespace Engine;
using Pixel = Bitmap::Pixel;

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
// The middle of a picture 540 wide and 960 high, the size these tests draw at.
constexpr Vec2 CENTRE{270, 480};

// Compares all four channels as one distance: errors of 2 and 3 in two channels pass (about 3.6),
// 3 and 3 do not (about 4.2). The pixel found is printed when a check fails.
MATCHER_P(IsAbout, wanted, "") {
    *result_listener << int(arg.r) << " " << int(arg.g) << " " << int(arg.b) << " " << int(arg.a);
    return glm::distance(Vec4(arg), Vec4(wanted)) < 4;
}

class RenderTest : public EngineTest {
protected:
    RenderTest() : EngineTest(Runtime::Display::Offscreen) {}

    // Takes the root as an argument, because a scene being loaded builds its camera under its own
    // new root. Turned by 90 degrees about x, the camera looks down from height 10, so a greater y
    // of a tile means nearer.
    static Camera& CameraFromAbove(SceneObject& root, Color background = BLACK) {
        Camera& camera = root.CreateChild("Camera").Add<Camera>();
        camera.backgroundColor = background;
        camera.GetTransform().SetLocalPosition({0, 10, 0});
        camera.GetTransform().SetLocalEulerAngles({90, 0, 0});
        return camera;
    }

    MeshRenderer& Tile(Vec3 position, Color color, std::shared_ptr<Material> material) {
        MeshRenderer& tile = Root().CreateChild("Tile").Add<MeshRenderer>();
        tile.mesh = plane;
        tile.material = std::move(material);
        tile.color = color;
        tile.GetTransform().SetLocalPosition(position);
        return tile;
    }

    // Counts the position from the bottom left. Alpha is set to 255 whatever was read, so that a
    // check against an opaque colour judges the colour alone.
    static Pixel PixelAt(Vec2 position) {
        Bitmap pixel(1, 1);
        Graphics::ReadPixels(position, pixel);
        return {pixel.pixels[0].r, pixel.pixels[0].g, pixel.pixels[0].b, 255};
    }

    std::shared_ptr<Mesh> plane = Mesh::Plane(1);
    // Shared by the tiles of one test, which lets them be drawn in one call. The fixture is made
    // anew for each test, so changes to it, such as cullBack, do not reach the next.
    std::shared_ptr<Material> solid = std::make_shared<Material>(Shader::Unlit(), Blend::Opaque);
};

// Takes the highest byte first: BigEndian(70, 2) uses shifts 8 and 0 and gives the bytes 0 and 70.
// Each cast to char keeps the low eight bits, and bits above the asked number of bytes are
// dropped.
std::string BigEndian(uint32_t value, int bytes) {
    std::string word;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) word += char(value >> shift);
    return word;
}

std::string Compressed(const std::string& rows) {
    // compressBound gives the most that zlib can need for this input; compress then sets `size` to
    // what it used, and the rest is cut off.
    std::string packed(compressBound(uLong(rows.size())), 0);
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(size);
    return packed;
}

/// A PNG of this colour type and depth, whose samples at each place are given whole; interlaced, its rows are
/// written in the seven passes that each take every so many pixels. `pack` makes the image data of the rows.
std::string Png(int width, int height, int type, int depth, bool interlaced,
                const std::function<std::string(int x, int y)>& samples, const std::string& chunks = "",
                const std::function<std::string(const std::string& rows)>& pack = Compressed) {
    // A pass takes the pixels from (x, y) on, every dx across and every dy down.
    struct Pass {
        int x, y, dx, dy;
    };
    const std::vector<Pass> passes = interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    std::string rows;
    for (const Pass& pass : passes) {
        // A pass that starts to the right of a narrow picture has no rows at all, so not even
        // their filter bytes may be written. With a width of 1, the passes starting at x = 4, 2
        // and 1 drop out. One that starts below the picture ends by itself in the loop over y.
        if (pass.x >= width) continue;
        for (int y = pass.y; y < height; y += pass.dy) {
            rows += '\0';  // No filter.
            for (int x = pass.x; x < width; x += pass.dx) rows += samples(x, y);
        }
    }
    // The last five bytes are given as a list because some are zero, and a plain literal would end
    // at the first of them.
    const std::string header =
        BigEndian(width, 4) + BigEndian(height, 4) + std::string{char(depth), char(type), 0, 0, char(interlaced)};
    // The extra chunks go between header and image data, which is where a palette and its
    // transparency have to stand.
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + chunks + PngChunk("IDAT", pack(rows)) +
           PngChunk("IEND", "");
}

}  // namespace

TEST_F(RenderTest, BothProjectionsDrawAFrontFaceWhereTheirRaysPoint) {
    Camera& camera = CameraFromAbove(Root());
    // With back faces culled, a projection that mirrored the picture would turn the tile's winding
    // round and make it vanish.
    solid->cullBack = true;
    // Off the centre on both axes, to the right and up, so that a flipped axis shows as well.
    const Vec3 place{2, 0, 3};
    Tile(place, Vec4(RED) / 255.0f, solid);
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        Frames();
        const Vec2 pixel = camera.WorldToScreenPoint(place);
        EXPECT_TRUE(pixel.x > CENTRE.x && pixel.y > CENTRE.y);
        EXPECT_THAT(PixelAt(pixel), IsAbout(RED));
        const Ray ray = camera.ScreenPointToRay(pixel);
        // Follows the ray to height 0, where the tile lies: origin.y + t * direction.y = 0 gives t
        // = -origin.y / direction.y.
        EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), place), 0.01f);
    }
}

TEST_F(RenderTest, NearThingsHideFarOnesGlassBlendsOverThemAndOtherLayersStayUnseen) {
    CameraFromAbove(Root()).cullingMask = MaskOf(0);
    // The glass is created first but must be blended last, over the red tile: half of blue and
    // half of red make (128, 0, 128). Green showing through would mean that depth is ignored, and
    // white that the layer mask is.
    Tile({0, 2, 0}, {0, 0, 1, 0.5f}, std::make_shared<Material>());
    Tile({0, 1, 0}, {1, 0, 0, 1}, solid);
    Tile({0, 0, 0}, {0, 1, 0, 1}, solid);
    Tile({0, 3, 0}, WHITE, solid).Object().layer = 5;
    const uint64_t before = Graphics::DrawCallCount();
    Frames(30);
    EXPECT_THAT(PixelAt(CENTRE), IsAbout(Pixel(128, 0, 128, 255)));
    // One call for the solid tiles and one for the glass make two a frame; three a frame would
    // reach the limit of 90 and fail.
    EXPECT_LT(Graphics::DrawCallCount() - before, 30 * 3u) << "the two solid tiles are one call";
}

TEST_F(RenderTest, SpritesStandUprightAndThoseOfOneTextureAreOneDrawCall) {
    Root().CreateChild("Camera").Add<Camera>().GetTransform().SetLocalPosition({0, 0, -10});
    Bitmap picture(1, 2, BLUE);
    // Row 0 of a Bitmap is its top, so an upright sprite is red above and blue below.
    picture.At(0, 0) = RED;
    const auto sprite = Sprite::Of(std::make_shared<Texture>(picture));
    // Each pixel becomes 1 / 0.2 = 5 units wide, so the sprite is 5 by 10 units.
    sprite->pixelsPerUnit = 0.2f;
    // Lets the start settle, so that the calls counted below are those of the sprites.
    Wait(0.5f);

    // Coming, they change the picture, which a still one would not.
    for (int i = 0; i < 100; ++i) Root().CreateChild("Sprite").Add<SpriteRenderer>().sprite = sprite;
    const uint64_t before = Graphics::DrawCallCount();
    Frames();
    EXPECT_EQ(Graphics::DrawCallCount() - before, 1u);
    // Capture counts rows from the top and PixelAt from the bottom, so the same numbers name a
    // place in the upper half here and one in the lower half in the next line.
    EXPECT_THAT(Graphics::Capture().At(270, 100), IsAbout(RED));
    EXPECT_THAT(PixelAt({270, 100}), IsAbout(BLUE));
}

TEST_F(RenderTest, AStillWorldIsDrawnAgainOnlyWhenSomethingInItChangesOrItsShaderReadsTheTime) {
    CameraFromAbove(Root());
    MeshRenderer& tile = Tile({0, 0, 0}, RED, solid);
    const auto drawCalls = [this](int frames) {
        const uint64_t before = Graphics::DrawCallCount();
        Frames(frames);
        return Graphics::DrawCallCount() - before;
    };
    // What is drawn at the start has to be over before a still world can be expected to make no
    // calls.
    Wait(0.5f);
    EXPECT_EQ(drawCalls(3), 0u);

    // Each entry changes one thing that a picture can depend on: place, colour, sorting, mesh or
    // material. They add up on the same tile, since none is undone.
    const std::vector<std::function<void()>> changes = {[&] {
                                                            tile.GetTransform().SetLocalPosition({0.1f, 0, 0});
                                                        },
                                                        [&] { tile.color = GREEN; }, [&] { tile.sortingOrder = 1; },
                                                        [&] { tile.mesh = Mesh::Plane(2); },
                                                        [&] { solid->SetColor(BLUE); }};
    for (size_t change = 0; change < changes.size(); ++change) {
        changes[change]();
        // The frame after a change must draw, and the two after it must not, which shows that the
        // change is noticed once and then forgotten.
        EXPECT_GT(drawCalls(1), 0u) << change;
        EXPECT_EQ(drawCalls(2), 0u) << change;
    }

    const std::string timed =
        "#ifdef VERTEX\nvoid main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }\n"
        "#endif\n#ifdef FRAGMENT\nvoid main() { fragColor = vec4(fract(uTime), 0.0, 0.0, 1.0); }\n#endif\n";
    tile.material = std::make_shared<Material>(std::make_shared<Shader>("timed", timed), Blend::Opaque);
    // Nothing moves, but the shader reads uTime, so each of the three frames has to draw the tile
    // again with one call.
    EXPECT_EQ(drawCalls(3), 3u);
    // A shader that failed to compile would be reported here, so this also shows that the text
    // above is accepted.
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(RenderTest, ARenderTextureStartsTransparentAndKeepsWhatIsDrawnAfterItsCamera) {
    struct Stamper final : Component {
        float x = 0;
        void OnPostRender() override {
            // exchange hands out the old x and stores the next, so the first frame stamps at 0 and
            // the second at 0.25. On a target four pixels wide, each stamp covers one pixel.
            const Graphics::Quad stamp{.place = {{std::exchange(x, x + 0.25f), 0}, {0.25f, 1}}, .color = {0, 1, 0, 1}};
            Graphics::DrawQuads(Material(), {&stamp, 1});
        }
    };
    Camera& camera = CameraFromAbove(Root());
    // With clearing on, the second frame would wipe out the first stamp.
    camera.clearsColor = false;
    camera.targetTexture = std::make_shared<RenderTexture>(4, 1);
    camera.Object().Add<Stamper>();
    Frames(2);

    // Makes ReadPixels read from the camera's texture instead of the screen, until the scope ends.
    const Graphics::TargetScope target(camera.targetTexture.get());
    Bitmap row(4, 1);
    Graphics::ReadPixels({0, 0}, row);
    // Two frames left two green pixels; the other two were not touched and show that the texture
    // began transparent.
    EXPECT_THAT(row.pixels, testing::ElementsAre(GREEN, GREEN, Pixel(0), Pixel(0)));
}

TEST_F(RenderTest, TheOldPictureStaysUpThroughAHeldSceneAndThenDissolvesIntoTheNext) {
    CameraFromAbove(Root(), {1, 0, 0, 1});
    Wait(0.5f);
    // The held scene has no camera of its own, so the red seen after a second can only be the old
    // picture.
    LoadScene([](SceneObject& root, Container&) { SceneFade::Hold(&root); });
    Wait(1);
    EXPECT_THAT(PixelAt(CENTRE), IsAbout(RED));

    LoadScene([](SceneObject& root, Container&) { CameraFromAbove(root, {0, 0, 1, 1}); });
    for (int red = 255; SceneFade::IsShowing();) {
        Frames();
        const Pixel now = PixelAt(CENTRE);
        // Red fades by as much as blue grows, so their sum stays at 255; a dip would mean fading
        // through black.
        EXPECT_NEAR(now.r + now.b, 255, 3);
        // Compares with the red of the frame before, which exchange returns while it stores the
        // new one. A fall from 255 to 216 in one frame passes, one to 215 is a jump and fails.
        EXPECT_LT(std::exchange(red, now.r) - now.r, 40);
    }
    EXPECT_THAT(PixelAt(CENTRE), IsAbout(BLUE));
}

TEST_F(RenderTest, ACoveringPictureLooksTheSameHalvedWhileDrawnAtUnder70PercentOfItsSize) {
    // Detail in every pixel, so that a missing level shows.
    Bitmap picture(1440, 1920);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.At(x, y) = Pixel(uint8_t(x * 37 + y * 91), uint8_t((x ^ y) * 5), uint8_t(x * y % 251), 255);
        }
    }
    // Draws the picture over a whole target of its own 3:4 shape and reads it back. The two scopes
    // differ in nothing but `halved`, so a difference between their pixels comes from the halving.
    const auto draw = [&](int height, bool halved) {
        const RenderTexture target(height * 3 / 4, height);
        const Graphics::TargetScope scope(&target);
        Material material(Shader::Unlit(), Blend::Opaque);
        material.SetMainTexture(std::make_shared<Texture>(picture, TextureOptions{.mipmaps = true, .halved = halved}));
        // Left at its defaults, the quad covers the whole target.
        const Graphics::Quad whole;
        Graphics::DrawQuads(material, {&whole, 1});
        Bitmap seen(target.Width(), target.Height());
        Graphics::ReadPixels({0, 0}, seen);
        return seen;
    };
    const auto largestChange = [&](int height) {
        const Bitmap whole = draw(height, false);
        const Bitmap halved = draw(height, true);
        int largest = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            // Widened to int first, because the difference of two bytes could fall below zero and
            // wrap. Alpha is left out below, as the picture is opaque throughout.
            const glm::ivec4 change = glm::abs(glm::ivec4(whole.pixels[i]) - glm::ivec4(halved.pixels[i]));
            largest = std::max({largest, change.r, change.g, change.b});
        }
        return largest;
    };
    // 960 of 1920 rows is exactly half, and 1300 is about 68 percent, just below the 70 in the
    // test's name.
    for (const int height : {960, 1300}) EXPECT_LE(largestChange(height), 2) << height;
    EXPECT_GT(largestChange(1920), 16) << "drawn at its own size, it needs all of its pixels";
}

TEST_F(RenderTest, ABrokenShaderIsReportedOnceAndDrawsNothing) {
    CameraFromAbove(Root(), {0, 1, 0, 1});
    Tile({0, 0, 0}, WHITE, std::make_shared<Material>(std::make_shared<Shader>("broken", "not a shader")));
    Wait(0.5f);
    // Half a second is many frames, yet the list holds one error, so the shader is not reported
    // again at each draw.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("broken does not compile")));
    EXPECT_THAT(PixelAt(CENTRE), IsAbout(GREEN));
}

TEST_F(RenderTest, ADevelopersButtonHoldsTheFingerAndAnswersItsTap) {
    int taps = 0;
    Gui::Drawing.Add(this, [&] {
        const Gui::Panel panel("Panel", {{20, 20}, {300, 300}});
        // Gui counts y from the top, so the button spans 100 to 140. The finger below counts from
        // the bottom, and 960 - 120 puts it at 120, inside the button.
        taps += Gui::Button("Button", {{40, 100}, {200, 40}});
    });
    Frames(2);
    SyntheticInput::FingerDown(0, {100, 960 - 120});
    Frames(3);
    EXPECT_TRUE(Gui::HoldsPointer());
    // The finger has been down for several frames by now; a button that answered on each of them
    // would push `taps` above 1.
    SyntheticInput::FingerUp(0, {100, 960 - 120});
    Frames(2);
    EXPECT_FALSE(Gui::HoldsPointer());
    EXPECT_EQ(taps, 1);
}

TEST(Bitmap, DecodesWhatItEncodesAndRefusesFilesThatAreCutShortOrClaimAHugeSize) {
    const Bitmap picture(40, 24, {200, 100, 50, 255});
    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpeg(95)}) {
        const auto decoded = Bitmap::Decode(file);
        ASSERT_TRUE(decoded) << decoded.Error();
        // The longer side becomes 10 and the other follows: 24 * 10 / 40 = 6. The next line reads
        // the last pixel, (9, 5).
        EXPECT_EQ(decoded->ShrunkTo(10).height, 6);
        EXPECT_THAT(decoded->ShrunkTo(10).At(9, 5), IsAbout(picture.At(0, 0)));
        // Tries each cut that loses more than 12 bytes. Twelve is the length of a PNG's end chunk,
        // and a file that lacks no more than that still has all of its rows.
        for (size_t length = 0; length + 12 < file.size(); ++length)
            EXPECT_FALSE(Bitmap::Decode(file.substr(0, length)));
    }
    std::string huge = picture.EncodePng();
    // In a PNG, bytes 16 to 19 hold the width and 20 to 23 the height, highest byte first. Setting
    // the second byte of each adds 65,536, so the file claims 65,576 by 65,560 pixels while its
    // data stays small.
    huge[17] = huge[21] = 1;
    EXPECT_EQ(Bitmap::Decode(huge).Error(), "the picture is too large");
}

TEST(Bitmap, AJpegIsTakenInAsManyScansAsAnEncoderWritesAndRefusedInMore) {
    Bitmap noise(48, 32);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    uint32_t seed = 1;
    for (Bitmap::Pixel& pixel : noise.pixels) pixel = Bitmap::Pixel((seed = seed * 1664525 + 1013904223) >> 8);
    const std::string progressive = HollowJpeg(64, 48, true);
    const std::string sequential = noise.EncodeJpeg(100);  // Its one scan is full of bytes of 0xFF, each stuffed.
    ASSERT_NE(sequential.find(std::string("\xFF\0", 2)), std::string::npos);
    // Counts the markers that open a scan. Within a scan's data, a byte of 0xFF is followed by a
    // stuffed zero, so noise cannot be mistaken for a marker.
    const auto scansOf = [](const std::string& jpeg) {
        int scans = 0;
        for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 1)) ++scans;
        return scans;
    };
    ASSERT_EQ(scansOf(progressive), 10);
    const struct {
        // A reference, so that comparing addresses in the loop tells which of the two pictures a
        // case uses.
        const std::string& jpeg;
        int scans;
        bool taken;
    } cases[] = {{progressive, 10, true},
                 {progressive, 256, true},
                 {progressive, 257, false},
                 {sequential, 1, true},
                 {sequential, 300, false}};
    for (const auto& [jpeg, scans, taken] : cases) {
        // The wanted number includes the scans already there: for 256, the progressive file with
        // its 10 gets 246 more.
        const std::string file = RepeatingItsLastScan(jpeg, scans - scansOf(jpeg));
        const auto size = Bitmap::Measure(file);
        // Measure alone must already refuse the file, before anything is decoded.
        EXPECT_EQ(size ? "" : size.Error(), taken ? "" : "the picture is drawn in too many scans") << scans;
        if (taken && &jpeg == &progressive) {
            EXPECT_EQ(Bitmap::Decode(file)->width, 64) << scans;
        }
    }
}

TEST(Bitmap, APngDecodesToTheSamePixelsWhateverTextItCarries) {
    const auto chunk = PngChunk;
    std::string packed(64, 0);
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>("soft words"), 10);
    packed.resize(size);
    // The length is given because the text holds zeros: seven letters, the zero that ends the
    // keyword and a zero for the method make 9.
    const std::string zText = chunk("zTXt", std::string("Comment\0\0", 9) + packed);
    // After the five letters and their zero come the flag 1 for compressed, the method, and two
    // zeros that end an empty language and an empty translated title, 10 bytes in all.
    const std::string iText = chunk("iTXt", std::string("Title\0\1\0\0\0", 10) + packed);
    const std::string plainText = chunk("tEXt", std::string("Comment\0soft words", 18));
    // Twenty letters x are no zlib stream, and the pixels must still decode, so text that cannot
    // be inflated is no reason to refuse a picture.
    const std::string damagedText = chunk("zTXt", std::string("Comment\0\0", 9) + std::string(20, 'x'));

    Bitmap noise(16, 8);
    uint32_t seed = 3;
    for (Bitmap::Pixel& pixel : noise.pixels) pixel = Bitmap::Pixel((seed = seed * 1664525 + 1013904223) >> 8);
    const std::string png = noise.EncodePng();
    // The signature takes 8 bytes and the header chunk 25: length 4, name 4, data 13, checksum 4.
    const size_t afterHeader = 8 + 25;
    // The end chunk has no data and so takes 12 bytes. Where text goes in on both sides, the
    // insertion here is made first, because one after the header would shift this position.
    const size_t beforeEnd = png.size() - 12;
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"compressed text first", std::string(png).insert(afterHeader, zText)},
        {"international text last", std::string(png).insert(beforeEnd, iText)},
        {"every kind, on both sides",
         std::string(png).insert(beforeEnd, zText + iText).insert(afterHeader, plainText + zText)},
        {"damaged compressed text", std::string(png).insert(afterHeader, damagedText)},
    };
    for (const auto& [name, file] : cases) {
        const auto decoded = Bitmap::Decode(file);
        ASSERT_TRUE(decoded) << name << ": " << decoded.Error();
        EXPECT_TRUE(decoded->pixels == noise.pixels) << name;
    }
}

TEST(Bitmap, APngIsReadToItsLastRowAndNoFurtherWhateverItsImageDataHoldsAfterIt) {
    // The rows, and then in the same stream 64 MB of zeros, which inflate for a second, to a stream's end or cut off.
    const auto runsOn = [](bool toAnEnd) {
        return [=](const std::string& rows) { return RunningOnPastTheRows(rows, 64 << 20, toAnEnd); };
    };
    // Colour and alpha in the order of the file. For x up to 12 and y up to 6 the values reach 108
    // and 120, so none wraps.
    const auto sample = [](int x, int y) { return std::string{char(x * 9), char(y * 20), char(x ^ y), '\xFF'}; };
    for (const bool toAnEnd : {true, false}) {
        // At 1 by 1, the first pass of the interlacing holds the one pixel and the other passes
        // are empty.
        for (const auto& [width, height, interlaced] : {std::tuple{13, 7, false}, {13, 7, true}, {1, 1, true}}) {
            const std::string file = Png(width, height, 6, 8, interlaced, sample, "", runsOn(toAnEnd));
            const std::string where =
                fmt::format("{}x{}{}{}", width, height, interlaced ? " interlaced" : "", toAnEnd ? "" : ", cut off");
            const auto decoded = Bitmap::Decode(file);
            ASSERT_TRUE(decoded) << where << ": " << decoded.Error();
            // The last pixel shows that reading did not stop too early; for 1 by 1, both places
            // are (0, 0).
            for (const auto& [x, y] : {std::pair{width - 1, height - 1}, {width / 2, height / 2}}) {
                EXPECT_EQ(decoded->At(x, y), Pixel(x * 9, y * 20, x ^ y, 255)) << where;
            }
        }
    }
}

TEST(Bitmap, EveryKindOfPngDecodesToItsPixelsInterlacedOrNot) {
    // Large enough for each of the seven passes to hold pixels, with odd sides so that the passes
    // end unevenly.
    constexpr int WIDTH = 11;
    constexpr int HEIGHT = 9;
    // Must be a shade that occurs, as it does at (1, 1): 50 + 20 = 70. The transparency chunk
    // gives two bytes for each sample even at a depth of 8, so the clear colour is written as 70
    // in two bytes and then four zero bytes.
    constexpr int CLEAR_SHADE = 70;
    const auto shade = [](int x, int y) { return (x * 50 + y * 20) % 256; };
    const auto alpha = [](int x, int y) { return (x * 31 + y * 90) % 256; };
    const auto byte = [](int value) { return std::string(1, char(value)); };
    // 70 * 257 is 0x4646, the same byte twice, so bringing it down to 8 bits gives 70 again.
    const auto wide = [](int value) { return BigEndian(value * 257, 2); };  // The same value in 16 bits.
    const auto opaqueUnlessClear = [&](int x, int y) { return shade(x, y) == CLEAR_SHADE ? 0 : 255; };
    const std::string palette = PngChunk("PLTE", "\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0");
    const auto entry = [](int x, int y) { return (x + y) % 4; };
    // Rebuilds the entries of `palette`: entry 1 is 0x40, 0x50, 0x60. Entries beyond the end of
    // `alphas` are opaque, as the chunk may be shorter than the palette.
    const auto fromPalette = [&](int x, int y, const std::vector<int>& alphas) {
        const int i = entry(x, y);
        return Pixel(0x10 + 0x30 * i, 0x20 + 0x30 * i, 0x30 + 0x30 * i, i < int(alphas.size()) ? alphas[i] : 255);
    };

    const struct {
        const char* name;
        std::string file;
        std::function<Pixel(int x, int y)> expected;
    } cases[] = {
        {"colour and alpha, interlaced",
         Png(WIDTH, HEIGHT, 6, 8, true,
             [&](int x, int y) { return byte(shade(x, y)) + byte(y * 20) + byte(x * 9) + byte(alpha(x, y)); }),
         [&](int x, int y) { return Pixel(shade(x, y), y * 20, x * 9, alpha(x, y)); }},
        {"colour and alpha in 16 bits, interlaced",
         Png(WIDTH, HEIGHT, 6, 16, true,
             [&](int x, int y) { return wide(shade(x, y)) + wide(y * 20) + wide(x * 9) + wide(alpha(x, y)); }),
         [&](int x, int y) { return Pixel(shade(x, y), y * 20, x * 9, alpha(x, y)); }},
        {"grey and alpha",
         Png(WIDTH, HEIGHT, 4, 8, false, [&](int x, int y) { return byte(shade(x, y)) + byte(alpha(x, y)); }),
         [&](int x, int y) { return Pixel(shade(x, y), shade(x, y), shade(x, y), alpha(x, y)); }},
        {"grey and alpha in 16 bits, interlaced",
         Png(WIDTH, HEIGHT, 4, 16, true, [&](int x, int y) { return wide(shade(x, y)) + wide(alpha(x, y)); }),
         [&](int x, int y) { return Pixel(shade(x, y), shade(x, y), shade(x, y), alpha(x, y)); }},
        {"a palette with several alphas",
         Png(
             WIDTH, HEIGHT, 3, 8, false, [&](int x, int y) { return byte(entry(x, y)); },
             palette + PngChunk("tRNS", std::string("\x00\x80\xFF", 3))),
         [&](int x, int y) {
             // Three alphas for four entries, so entry 3 has to come out opaque.
             return fromPalette(x, y, {0, 128, 255});
         }},
        {"a palette with one clear colour, interlaced",
         Png(
             WIDTH, HEIGHT, 3, 8, true, [&](int x, int y) { return byte(entry(x, y)); },
             palette + PngChunk("tRNS", std::string("\xFF\x00", 2))),
         [&](int x, int y) {
             return fromPalette(x, y, {255, 0});
         }},
        {"grey with one clear shade",
         Png(
             WIDTH, HEIGHT, 0, 8, false, [&](int x, int y) { return byte(shade(x, y)); },
             PngChunk("tRNS", BigEndian(CLEAR_SHADE, 2))),
         [&](int x, int y) { return Pixel(shade(x, y), shade(x, y), shade(x, y), opaqueUnlessClear(x, y)); }},
        {"grey in 16 bits with one clear shade, interlaced",
         Png(
             WIDTH, HEIGHT, 0, 16, true, [&](int x, int y) { return wide(shade(x, y)); },
             PngChunk("tRNS", wide(CLEAR_SHADE))),
         [&](int x, int y) { return Pixel(shade(x, y), shade(x, y), shade(x, y), opaqueUnlessClear(x, y)); }},
        {"colour with one clear colour",
         Png(
             WIDTH, HEIGHT, 2, 8, false, [&](int x, int y) { return byte(shade(x, y)) + byte(0) + byte(0); },
             PngChunk("tRNS", BigEndian(CLEAR_SHADE, 2) + BigEndian(0, 4))),
         [&](int x, int y) { return Pixel(shade(x, y), 0, 0, opaqueUnlessClear(x, y)); }},
    };
    for (const auto& [name, file, expected] : cases) {
        const auto decoded = Bitmap::Decode(file);
        ASSERT_TRUE(decoded) << name << ": " << decoded.Error();
        ASSERT_EQ(decoded->width, WIDTH) << name;
        int wrong = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const Pixel want = expected(x, y);
                const Pixel got = decoded->At(x, y);
                // Counts a pixel whose colour or alpha differs, unless both the wanted and the
                // decoded one are fully clear. Adding them up gives one failure for a kind of file
                // instead of one for each pixel.
                wrong += got != want && (want.a != 0 || got.a != 0);  // The colour of a clear pixel is no matter.
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

TEST(Bitmap, APictureHalvedAsItDecodesIsTheOneDecodedAndThenHalved) {
    Bitmap noise(41, 27);  // Odd sides: the last row and column are dropped.
    uint32_t seed = 7;
    for (Bitmap::Pixel& pixel : noise.pixels) {
        seed = seed * 1664525 + 1013904223;
        // Alpha varies as well, which makes the PNG keep its fourth channel; the JPEG has none to
        // keep.
        pixel = Bitmap::Pixel(seed >> 24, seed >> 16, seed >> 8, seed >> 12);
    }
    // A JPEG decodes to three bytes a pixel, which is halved as it is read; a PNG with alpha takes the plain path.
    for (const std::string& file : {noise.EncodeJpeg(90), noise.EncodePng()}) {
        const auto whole = Bitmap::Decode(file);
        const auto half = Bitmap::DecodeHalved(file);
        // Shows the error of whichever call failed; the full decode is asked first.
        ASSERT_TRUE(whole && half) << (whole ? half.Error() : whole.Error());
        const Bitmap expected = whole->Halved();
        // 41 / 2 and 27 / 2 rounded down.
        EXPECT_EQ(half->width, 20);
        EXPECT_EQ(half->height, 13);
        // Exact equality: both ways must round their averages alike.
        EXPECT_TRUE(half->pixels == expected.pixels);
    }
    // Signature and header take 33 bytes, so the size can still be read and it is the image data
    // that is missing.
    EXPECT_EQ(Bitmap::DecodeHalved(noise.EncodePng().substr(0, 40)).Error(), "not a whole PNG, JPEG or WebP picture");
}
