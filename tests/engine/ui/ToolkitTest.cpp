/*
 * Builds small canvases and drives them with synthetic touches, keys and mouse input, or draws
 * them offscreen and inspects pixels. The Toolkit tests check clicks, scrolling, row layout and
 * text fields through recorded names and component state. The ToolkitPixels tests capture the
 * picture, and one also counts draw calls to see what is redrawn when only part of the scene
 * changes. Positions are in pixels of a screen whose middle is (270, 480).
 */
#include <algorithm>
#include <ranges>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Mask.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Theme;
using testing::ElementsAre;

namespace {

class Toolkit : public UiTest {
protected:
    Node<Button> Recorded(SceneObject& parent, const std::string& name) {
        auto button = TapArea(parent, name);
        // The name is captured by value because the handler outlives this call.
        button->onClick.Add(this, [this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

class ToolkitPixels : public UiTest {
protected:
    ToolkitPixels() : UiTest(Runtime::Display::Offscreen, true) {}
};

TEST_F(Toolkit, EachFingerClicksTheFrontmostButtonThatTakesTouchesWhereItLifts) {
    Ref<CanvasGroup> cover;
    Build([&](Canvas canvas) {
        Recorded(canvas, "back").Fill();
        cover = Layer(canvas, "Cover");
        Recorded(cover->Object(), "front").Size(400);
    });
    // Finger 8 lifts first, outside the front button, so "back" comes before "front" although
    // finger 7 was pressed earlier.
    Press(MIDDLE, 7);
    Press({20, 20}, 8);
    Lift({20, 20}, 8);
    Lift(MIDDLE, 7);
    // Pressed on one button and lifted over the other, so neither is clicked.
    Drag(MIDDLE, {20, 20}, 3);
    // The cover still shows but lets touches through, so the same tap now reaches the button
    // behind it.
    cover->blocksRaycasts = false;
    Tap(MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("back", "front", "back"));
}

TEST_F(Toolkit, ADragCancelsTheClickAndGoesToTheListOfItsAxisWhichSpringsBackFromItsEnd) {
    Ref<ScrollRect> page, row;
    Build([&](Canvas canvas) {
        page = ScrollList(canvas, "Page");
        row = ScrollList(ContentOf(*page), "Row", HORIZONTAL).Height(4000);
        Recorded(ContentOf(*row), "tile").Size(4000);
    });
    // The row's horizontal and the page's vertical offset, in pixels, so each check shows which of
    // the two lists took the drag.
    const auto scrolled = [&] {
        return Vec2(row->content->AnchoredPosition().x, page->content->AnchoredPosition().y) / UNITS_PER_PIXEL;
    };

    // Mostly sideways, so the row takes it all: the 20 pixels of vertical drift must not move the
    // page.
    Drag(MIDDLE, MIDDLE + Vec2(-200, 20), 40, 30);
    EXPECT_NEAR(scrolled().x, -200, 20);
    EXPECT_EQ(scrolled().y, 0);
    Drag(MIDDLE, MIDDLE + Vec2(20, 200), 40, 30);
    EXPECT_NEAR(scrolled().x, -200, 20);
    EXPECT_NEAR(scrolled().y, 200, 20);
    EXPECT_TRUE(clicks.empty());

    // A quick drag of 100 pixels from about 200 would end near 300; passing 450 proves that the
    // page moves on after the finger lifts.
    Drag(MIDDLE, MIDDLE + Vec2(0, 100), 5);
    Wait(3);
    EXPECT_GT(scrolled().y, 450) << "it glides on";
    Drag({270, 940}, {270, 20}, 4);
    Wait(3);
    EXPECT_NEAR(scrolled().y, 0, 0.5);
    SyntheticInput::MouseMove(MIDDLE);
    // The wheel acts on what lies under the pointer, which is why the mouse is moved there first.
    SyntheticInput::MouseWheel({0, -2});
    Wait(1);
    EXPECT_GT(scrolled().y, 20);
}

TEST_F(Toolkit, ARowSharesOutItsRoomAndClosesUpWhenAChildGoes) {
    Ref<RectTransform> fixed, once, twice;
    Build([&](Canvas canvas) {
        auto row = Row(canvas, "Row").Size(1000, 100).Padding(30, 0).Spacing(20);
        fixed = Box(row, "Fixed").Size(300, 50);
        once = Box(row, "Once").Grow();
        twice = Box(row, "Twice").Grow(2);
    });
    // Of 1000, the padding takes 60, two gaps 40 and the fixed box 300; the remaining 600 is split
    // one to two.
    EXPECT_NEAR(once->Size().x, 200, 0.01);
    EXPECT_NEAR(twice->Size().x, 400, 0.01);
    fixed->Object().SetActive(false);
    Frames();
    // Without the fixed box one gap goes as well: 1000 - 60 - 20 = 920, of which this box gets a
    // third.
    EXPECT_NEAR(once->Size().x, 920 / 3.0, 0.01);
}

TEST_F(Toolkit, ATextFieldEditsByCharacterAndOnlyWhileSelected) {
    Ref<InputField> field;
    Build([&](Canvas canvas) { field = TextField(canvas, "Field", "").Width(800); });
    std::vector<std::string> submitted;
    field->onSubmit.Add(this, [&](const std::string& text) { submitted.push_back(text); });
    const auto type = [&](std::string_view text, std::initializer_list<Key> keys) {
        SyntheticInput::Type(text);
        // The text is taken in before the keys are pressed, so the keys edit what was just typed.
        Frames();
        for (const Key key : keys) SyntheticInput::PressKey(key);
        Frames();
    };
    type("unheard", {});
    Tap(MIDDLE);
    // Left and Backspace remove the whole emoji, four bytes long, in one press; Home and Delete
    // then remove the "a". That leaves "ñé" with the caret in front, where the tag is typed as
    // plain text.
    type("añ😀é", {Key::Left, Key::Backspace, Key::Home, Key::Delete});
    type("<b>", {Key::Return});
    type("unheard", {});
    EXPECT_THAT(submitted, ElementsAre("<b>ñé"));
    EXPECT_EQ(field->GetText(), "<b>ñé");
}

TEST_F(Toolkit, ATextFieldsCaretKeepsItsBlinkHoweverLongTheFieldHasBeenSelected) {
    constexpr int PHASE_FRAMES = 33;  // Half of the 1.1 s blink.
    constexpr float HOUR = 3'600;
    Ref<InputField> field;
    Build([&](Canvas canvas) { field = TextField(canvas, "Field", "").Width(800); });
    Tap(MIDDLE);
    float selectedHours = 0;
    // After 168 hours, 604800 seconds, neighbouring 32-bit floats lie 0.0625 s apart. Adding a
    // frame of 1/60 s to such a clock would change nothing and the caret would freeze.
    for (const float hours : {0.0f, 1.0f, 24.0f, 168.0f}) {
        SCOPED_TRACE(hours);
        Time::SetScale(HOUR / FRAME);  // The clock is put forward by an hour a frame.
        for (; selectedHours < hours; ++selectedHours) Frames();
        Time::SetScale(1);
        std::vector<int> phases{0};  // Frames of each state in turn; the first and last may be cut short.
        for (bool shown = field->caret->Enabled(), previous = shown; phases.size() < 5; previous = shown) {
            Frames();
            shown = field->caret->Enabled();
            if (shown != previous) phases.push_back(0);
            ++phases.back();
            // Ends the test when the caret stays in one state, since the loop would otherwise
            // never finish.
            ASSERT_LT(phases.back(), 4 * PHASE_FRAMES) << "the caret has stopped blinking";
        }
        for (size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_NEAR(phases[i], PHASE_FRAMES, 1);
    }
}

TEST_F(ToolkitPixels, ARoundMaskCutsItsChildrenWithASmoothEdgeAndAGroupFadesThem) {
    Build([&](Canvas canvas) {
        Shape(canvas, "Back", BLACK).Fill();
        auto lens = Box(canvas, "Lens").Size(200 * UNITS_PER_PIXEL);
        lens.Add<Mask>().cornerRadius = ROUND;
        lens.Add<CanvasGroup>().SetAlpha(0.5f);
        // Reaches beyond the lens, so the edge that shows is the mask's and not its own.
        Shape(lens, "Paint", WHITE).Fill(-100);
    });
    Wait(1);  // The last scene dissolves.
    runtime->Draw();
    const Bitmap shot = Graphics::Capture();
    // White at half alpha over black gives about 128, here and close to the rim.
    EXPECT_NEAR(shot.At(270, 480).r, 128, 2);
    EXPECT_NEAR(shot.At(270 + 95, 480).r, 128, 2);
    // 80 across and 80 down is about 113 from the middle: outside the circle of radius 100 but
    // inside its square, so the corner is really cut.
    EXPECT_EQ(shot.At(270 + 80, 480 + 80).r, 0);
    // Values between black and 128 occur where the edge covers part of a pixel; a hard edge would
    // have none.
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](auto pixel) { return pixel.r > 20 && pixel.r < 108; }), 200);
}

TEST_F(ToolkitPixels, WhileOnlyACanvasChangesNeitherWhatLiesElsewhereNorWhatDrawsIntoATextureIsDrawnAgain) {
    struct Stamper final : Component {
        int stamps = 0;
        bool AddPostRenderPrint(uint64_t&) const override { return true; }  // Draws the same each time.
        void OnPostRender() override { ++stamps; }
    };
    SceneObject* dot = nullptr;
    Build([&](Canvas canvas) { dot = &Shape(canvas, "Dot", WHITE).Size(20 * UNITS_PER_PIXEL)->Object(); });
    Camera& world = Root().CreateChild("World").Add<Camera>();
    world.GetTransform().SetLocalPosition({0, 0, -10});
    Camera& stamping = Root().CreateChild("Stamping").Add<Camera>();
    stamping.targetTexture = std::make_shared<RenderTexture>(4, 1);
    stamping.clearsColor = false;
    // The camera draws no objects and clears nothing, which leaves the stamper as its only work.
    stamping.cullingMask = 0;
    const Stamper& stamper = stamping.Object().Add<Stamper>();
    const auto square = [&](Bitmap::Pixel colour, Vec3 place) -> SpriteRenderer& {
        auto& sprite = Root().CreateChild("Square").Add<SpriteRenderer>();
        sprite.sprite = Sprite::Of(std::make_shared<Texture>(Bitmap(1, 1, colour)));
        sprite.sprite->pixelsPerUnit = 2;  // 48 pixels.
        sprite.GetTransform().SetLocalPosition(place);
        return sprite;
    };
    square({255, 0, 0, 255}, {0, 0, 0});                        // Under the dot.
    SpriteRenderer& far = square({0, 0, 255, 255}, {0, 4, 0});  // 384 pixels above it.
    Wait(1);                                                    // The last scene dissolves.

    // Moves the dot one pixel in each of three frames and returns the draw calls that took. The
    // stamp count must stay the same meanwhile.
    const auto callsWhileTheDotMoves = [&] {
        const int stampsBefore = stamper.stamps;
        const uint64_t before = Graphics::DrawCallCount();
        for (int frame = 0; frame < 3; ++frame) {
            dot->GetTransform().SetLocalPosition(dot->GetTransform().LocalPosition() + Vec3(UNITS_PER_PIXEL, 0, 0));
            Frames();
        }
        EXPECT_EQ(stamper.stamps, stampsBefore);
        return Graphics::DrawCallCount() - before;
    };
    const uint64_t withTheBlueOneAway = callsWhileTheDotMoves();
    const int stampsBefore = stamper.stamps;
    // Brings the blue square under the dot, about 10 pixels to the right of the red one.
    far.GetTransform().SetLocalPosition({0.1f, 0, 0});
    Frames(2);
    EXPECT_GT(stamper.stamps, stampsBefore) << "a change beyond the canvases draws the texture again";
    // One more draw call in each of the three frames, for the square that now lies under the dot.
    EXPECT_EQ(callsWhileTheDotMoves(), withTheBlueOneAway + 3);

    const Bitmap shot = Graphics::Capture();
    EXPECT_EQ(shot.At(270, 480).r, 255);  // The dot, over both squares.
    // 20 pixels from the middle is outside the dot but inside both squares, so blue shows that the
    // moved square is drawn over the red one.
    EXPECT_EQ(shot.At(270, 480 - 20).b, 255);
}

TEST_F(ToolkitPixels, CanvasesThatChangeAfterAPictureKeptMovingAreDrawnOverThePictureAsItIsNow) {
    // While the square moves, frames go straight to the window; the kept picture last saw it where it set out.
    SceneObject* dot = nullptr;
    Build([&](Canvas canvas) { dot = &Shape(canvas, "Dot", WHITE).Size(20 * UNITS_PER_PIXEL)->Object(); });
    Root().CreateChild("World").Add<Camera>().GetTransform().SetLocalPosition({0, 0, -10});
    auto& square = Root().CreateChild("Square").Add<SpriteRenderer>();
    square.sprite = Sprite::Of(std::make_shared<Texture>(Bitmap(1, 1, {255, 0, 0, 255})));
    square.sprite->pixelsPerUnit = 2;  // 48 pixels.
    square.GetTransform().SetLocalPosition({-2, 2, 0});
    Wait(1);  // The last scene dissolves.
    for (int frame = 1; frame <= 4; ++frame) {
        // Goes from -1 to 2 in x. At 96 pixels to a unit, that ends 192 pixels right of the
        // middle, having set out 192 to the left.
        square.GetTransform().SetLocalPosition({-2 + frame, 2, 0});
        Frames();
    }
    // Now the square rests and only the canvas changes, so the picture beneath the dot must
    // already hold the square's last place.
    for (int frame = 0; frame < 3; ++frame) {
        dot->GetTransform().SetLocalPosition(dot->GetTransform().LocalPosition() + Vec3(UNITS_PER_PIXEL, 0, 0));
        Frames();
    }
    const Bitmap shown = Graphics::Capture();
    constexpr Bitmap::Pixel RED{255, 0, 0, 255};
    EXPECT_NE(shown.At(270 - 192, 480 - 192), RED) << "where the square set out";
    EXPECT_EQ(shown.At(270 + 192, 480 - 192), RED) << "where it came to rest";
    runtime->Draw();
    const Bitmap whole = Graphics::Capture();
    // Nothing has moved between the two captures, so a single differing pixel means the first one
    // showed something stale.
    EXPECT_EQ(std::ranges::count_if(std::views::iota(size_t(0), shown.pixels.size()),
                                    [&](size_t i) { return shown.pixels[i] != whole.pixels[i]; }),
              0);
}

}  // namespace
