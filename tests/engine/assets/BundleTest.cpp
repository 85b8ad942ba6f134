/*
 * Writes small bundles to a temporary folder and loads objects from them, both well formed and
 * broken in many ways. A bundle is a manifest of named, typed objects together with the files they
 * refer to, and an object may name others, such as a sprite its texture. The tests check the
 * objects that come back, and the errors gathered by the fixture, which tell why one did not.
 * Damage and pictures that are too large are covered last.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "fixtures/TempFolder.h"
#include "support/EngineTest.h"
#include "support/TestBundle.h"

using namespace Engine;

namespace {

class BundleTest : public EngineTest {
protected:
    // Gives null for a bundle that is refused, so that a test can go on with it. Each call writes
    // over the same file.
    std::shared_ptr<Bundle> Open(const std::string& bytes) {
        auto bundle = Bundle::Open(folder.Write("test.vidnet3d", bytes));
        return bundle ? *bundle : nullptr;
    }

    TempFolder folder;
    const std::string picture = Bitmap(8, 4, Bitmap::Pixel(255)).EncodePng();
};

}  // namespace

TEST_F(BundleTest, ObjectsLoadInTheBackgroundAndShareWhatTheyNameInTheResources) {
    folder.Write("Resources/art.vidnet3d",
                 TestBundle(R"({"sheet": {"type": "Texture", "file": "sheet.png"}})", {{"sheet.png", picture}}));
    ASSERT_TRUE(Resources::Open(folder.Path()));
    // The bundle has no "sheet" of its own, so the sprite can only get it from the resources
    // opened above.
    const auto bundle = Open(TestBundle(R"({"corner": {"type": "Sprite", "texture": "sheet", "rect": [0, 0, 2, 1]}})"));

    std::shared_ptr<Sprite> sprite;
    bundle->LoadAsync<Sprite>("corner", {this, [&](auto loaded) { sprite = loaded; }});
    ASSERT_TRUE(Until([&] { return sprite != nullptr; }));
    // On a sheet of 8 by 4, a rect of 2 by 1 is a quarter of each side. Rects count from the top
    // and texture coordinates from the bottom, so y is 1 - 1/4 = 0.75.
    EXPECT_EQ(sprite->Uv(), (Rect{{0, 0.75f}, {0.25f, 0.25f}}));
    // The sprite still holds its texture, so this must not drop it: the next line has to find the
    // same object and not a second copy.
    Resources::UnloadUnused();
    EXPECT_EQ(sprite->texture, Resources::Load<Texture>("sheet"));
    // Asking for the wrong type or an unknown name gives null without logging an error, as the
    // check on errors shows.
    EXPECT_EQ(bundle->Load<Texture>("corner"), nullptr);
    EXPECT_EQ(bundle->Load<Sprite>("absent"), nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(BundleTest, AnObjectThatIsWronglyDescribedFailsWithItsReason) {
    // One fault each: a number for a file name, a file that is not there, a file that is no
    // picture, a texture found nowhere, and a triangle that uses vertex 1 where there is only
    // vertex 0.
    const auto bundle = Open(TestBundle(R"({
        "typed": {"type": "Texture", "file": 5},
        "fileless": {"type": "TextAsset", "file": "gone"},
        "garbled": {"type": "Texture", "file": "manifest.json"},
        "orphan": {"type": "Sprite", "texture": "nothing"},
        "torn": {"type": "Mesh", "vertices": [0, 0, 0], "triangles": [0, 0, 1]}})"));
    EXPECT_FALSE(bundle->Load<Texture>("typed"));
    EXPECT_FALSE(bundle->Load<TextAsset>("fileless"));
    EXPECT_FALSE(bundle->Load<Texture>("garbled"));
    EXPECT_FALSE(bundle->Load<Sprite>("orphan"));
    EXPECT_FALSE(bundle->Load<Mesh>("torn"));
    using testing::HasSubstr;
    // One error for each load, in the order of the loads.
    EXPECT_THAT(errors,
                testing::ElementsAre(HasSubstr("must be string"), HasSubstr("missing"), HasSubstr("not a whole"),
                                     HasSubstr("needs the Texture nothing"), HasSubstr("do not fit")));
}

TEST_F(BundleTest, AnAtlasLeavesOutTheSpritesOfAPageThatCannotBeHadAndKeepsTheRest) {
    // The page "torn" is a PNG cut off after 60 bytes and is used by two sprites, while "gone" is
    // described nowhere.
    const auto bundle = Open(TestBundle(R"({
        "good": {"type": "Texture", "file": "good.png"}, "torn": {"type": "Texture", "file": "torn.png"},
        "icons": {"type": "SpriteAtlas", "sprites": {"a": {"texture": "good"}, "b": {"texture": "torn"},
            "c": {"texture": "good", "rect": [0, 0, 4, 4]}, "d": {"texture": "torn"}, "e": {"texture": "gone"}}},
        "lost": {"type": "SpriteAtlas", "sprites": {"x": {"texture": "torn"}}}})",
                                        {{"good.png", picture}, {"torn.png", picture.substr(0, 60)}}));
    const auto atlas = bundle->Load<SpriteAtlas>("icons");
    ASSERT_TRUE(atlas);
    std::vector<std::string> names;
    for (const auto& sprite : atlas->sprites) names.push_back(sprite->name);
    EXPECT_THAT(names, testing::ElementsAre("a", "c"));
    EXPECT_EQ(atlas->Find("c")->rect.size, Vec2(4));
    Frames(1);  // Which brings what the other threads logged.
    using testing::HasSubstr;
    // In no fixed order, as the pages are decoded on other threads. The torn page gives its own
    // error and one from the atlas, though two sprites wanted it.
    EXPECT_THAT(errors, testing::UnorderedElementsAre(HasSubstr("Texture torn: not a whole"), HasSubstr("page gone"),
                                                      HasSubstr("page torn")))
        << "each page that cannot be had is tried once";
    errors.clear();
    // An atlas left with no sprite at all fails as a whole, unlike one that lost only some.
    EXPECT_FALSE(bundle->Load<SpriteAtlas>("lost"));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("none of its pages")));
}

TEST_F(BundleTest, ADamagedBundleIsRefusedOrGivesNothingAndNeverWrongBytes) {
    const std::string whole = TestBundle(R"({"note": {"type": "TextAsset", "file": "n"}})", {{"n", "soft and slow"}});
    ASSERT_TRUE(Bundle::Verify(whole));
    // Nearly every round below is meant to fail, and each could log an error.
    Log::SetEnabled(false);
    // Each position is tried twice: the bundle cut off there, and the one byte there changed. The
    // XOR with 0x7F never leaves a byte as it was.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(Bundle::Verify(whole.substr(0, at)));
        std::string damaged = whole;
        damaged[at] ^= 0x7F;
        const auto bundle = Open(damaged);
        const auto note = bundle ? bundle->Load<TextAsset>("note") : nullptr;
        // Open may accept a changed byte; then the note is either refused or whole.
        EXPECT_TRUE(!note || note->bytes == "soft and slow") << at;
    }
    // Turns "slow" into "glow", which leaves the structure intact, so only a check of the contents
    // can notice it. It relies on the text being stored uncompressed.
    std::string altered = whole;
    altered[altered.find("slow")] = 'g';
    EXPECT_FALSE(Bundle::Verify(altered));
}

TEST_F(BundleTest, APictureIsRefusedBeforeItIsDecodedWhenItIsTooLargeAloneOrWithTheBundlesOthers) {
    // 8,390,656 pixels, against 8,386,816 for the square picture below, which is accepted.
    const std::string wide = Bitmap(4097, 2048, Bitmap::Pixel(255)).EncodePng();
    const std::string large = Bitmap(2896, 2896, Bitmap::Pixel(255)).EncodePng();  // A third of the bundle's room.
    // Four textures share one file, yet each takes up room of its own.
    const auto bundle = Open(TestBundle(R"({"wide": {"type": "Texture", "file": "wide.png"},
        "a": {"type": "Texture", "file": "large.png"}, "b": {"type": "Texture", "file": "large.png"},
        "c": {"type": "Texture", "file": "large.png"}, "d": {"type": "Texture", "file": "large.png"}})",
                                        {{"wide.png", wide}, {"large.png", large}}));
    EXPECT_FALSE(bundle->Load<Texture>("wide"));
    auto first = bundle->Load<Texture>("a");
    // The results for b and c are dropped at once, but the bundle keeps both and they go on
    // counting, which is why d is refused.
    EXPECT_TRUE(first && bundle->Load<Texture>("b") && bundle->Load<Texture>("c"));
    EXPECT_FALSE(bundle->Load<Texture>("d"));
    // As long as it was held, UnloadUnused would keep the texture, and the load below would not
    // have to decode it again.
    first.reset();
    while (bundle->UnloadUnused()) continue;
    EXPECT_TRUE(bundle->Load<Texture>("a")) << "an object decoded again counts once";
    using testing::HasSubstr;
    // Only wide and d were refused; the second load of a adds no error.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("4097x2048 is too large"), HasSubstr("too large together")));
}
