/*
 * Builds the interface's scene objects in code. The helpers create children under a given parent,
 * add the component and return a Node, on which the caller goes on to chain size, place and style.
 * They build on each other: Box is the base, Panel and Shape put an image on it, and rings, chips,
 * dividers and dialogs are made from those. Objects are created at once, so the order of calls
 * matters in rows, columns and dialogs.
 */
#include "theme/Kit.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Mask.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr float CHIP_SIZE = 96;
constexpr float CHIP_GLYPH_SIZE = 52;
constexpr float DIVIDER_WIDTH = 2;
constexpr float SPINNER_SIZE = 96;
constexpr float SPINNER_WIDTH = 10;
// The drawn part of the circle: 0.72 of 360 degrees is about 259, and the gap left over makes the
// turning visible.
constexpr float SPINNER_ARC = 0.72f;
constexpr float SPINNER_TURN_SECONDS = 1.1f;
constexpr float DIALOG_WIDTH = 816;
constexpr float DIALOG_PADDING = 64;
constexpr float DIALOG_GAP = 24;
constexpr float DIALOG_BADGE_SIZE = 176;
constexpr float DIALOG_GLYPH_SIZE = 88;
constexpr float DIALOG_BUTTON_HEIGHT = 128;

Node<LinearLayoutGroup> Line(SceneObject& parent, std::string name, int direction) {
    auto& group = Box(parent, std::move(name)).Add<LinearLayoutGroup>();
    group.direction = direction;
    // As large as its children in both directions, until the caller sets a side.
    return Node(group).FitWidth().FitHeight();
}

Node<Image> SpriteImage(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite, Image::Fit fit) {
    auto& image = Box(parent, std::move(name)).Add<Image>();
    image.SetSprite(std::move(sprite));
    image.SetFit(fit);
    // The native size comes from the sprite, so the sprite has to be set first.
    image.SetNativeSize();
    return Node(image);
}

}  // namespace

Node<Canvas> GuiCanvas(SceneObject& parent, std::string name, float depth) {
    // Uses the name before the canvas below takes it over by move.
    auto& camera = parent.CreateChild(name + "Camera").Add<Camera>();
    camera.depth = depth;
    // The camera neither clears nor lets a scene layer through its mask, so what cameras of lower
    // depth have drawn stays visible beneath the canvas.
    camera.clearsColor = false;
    camera.cullingMask = 0;
    // An orthographic size is measured from the middle to the edge, so half the height makes the
    // camera span the whole canvas.
    camera.orthographicSize = Canvas::HEIGHT / 2;

    auto& canvas = Box(parent, std::move(name)).Size(Canvas::Size().x, Canvas::HEIGHT).Add<Canvas>();
    canvas.Object().layer = UI_LAYER;
    canvas.worldCamera = camera;
    return Node(canvas);
}

Node<> Box(SceneObject& parent, std::string name) {
    return Node(RectTransform::Of(parent.CreateChild<RectTransform>(std::move(name))));
}

Node<CanvasGroup> Layer(SceneObject& parent, std::string name) {
    return Node(Box(parent, std::move(name)).Fill().Add<CanvasGroup>());
}

Node<LinearLayoutGroup> Row(SceneObject& parent, std::string name) {
    return Line(parent, std::move(name), HORIZONTAL);
}

Node<LinearLayoutGroup> Column(SceneObject& parent, std::string name) {
    return Line(parent, std::move(name), VERTICAL);
}

Node<GridLayoutGroup> Grid(SceneObject& parent, std::string name, Vec2 cellSize) {
    auto& grid = Box(parent, std::move(name)).Add<GridLayoutGroup>();
    grid.cellSize = cellSize;
    // The width comes from the parent, and the height follows from the rows that the cells take
    // up.
    return Node(grid).FillWidth().FitHeight();
}

Node<> Spacer(SceneObject& line) {
    // Takes the length left over in the line, which pushes later children towards its end.
    return Box(line, "Spacer").Grow();
}

Node<> Gap(SceneObject& line, float length) {
    // The parent must have a LinearLayoutGroup, as its direction decides which side gets the
    // length: 24 becomes (24, 0) in a row and (0, 24) in a column.
    const bool isRow = line.Get<LinearLayoutGroup>()->direction == HORIZONTAL;
    return Box(line, "Gap").Size(isRow ? length : 0, isRow ? 0 : length);
}

Node<Image> Panel(SceneObject& parent, std::string name, const Surface& surface) {
    return Node(Box(parent, std::move(name)).Add<Image>()).On(surface);
}

Node<Image> Shape(SceneObject& parent, std::string name, Color color) {
    return Panel(parent, std::move(name), {}).Tint(color);
}

Node<Image> Ring(SceneObject& parent, std::string name, float diameter, float width, Color color) {
    auto ring = Shape(parent, std::move(name), color).Size(diameter).Round();
    ring->SetStrokeWidth(width);
    // Radial filling lets a caller show just an arc of the ring through SetFillAmount, as Spinner
    // does.
    ring->SetFillMethod(Image::FillMethod::Radial);
    return ring;
}

Node<Image> Picture(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite) {
    return SpriteImage(parent, std::move(name), std::move(sprite), Image::Fit::Contain);
}

Node<Image> Art(SceneObject& parent, std::string name, const std::string& resource) {
    return Picture(parent, std::move(name), Resources::Load<Sprite>(resource));
}

Node<Image> Tile(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite) {
    // Cover fills the whole tile and cuts off what is too much, where Picture's Contain keeps the
    // entire sprite in view.
    return SpriteImage(parent, std::move(name), std::move(sprite), Image::Fit::Cover).Round(TILE_RADIUS);
}

Node<Image> Glyph(SceneObject& parent, std::string name, Icon icon, Color color) {
    return Picture(parent, std::move(name), IconSprite(icon)).Tint(color);
}

Node<Image> IconChip(SceneObject& parent, std::string name, Icon icon) {
    auto chip = Shape(parent, std::move(name), TINT).Size(CHIP_SIZE).Round(CHIP_RADIUS);
    Glyph(chip, "Glyph", icon, ACCENT).Size(CHIP_GLYPH_SIZE);
    return chip;
}

Node<Text> Label(SceneObject& parent, std::string name, const TextStyle& style, std::string term) {
    auto& text = Box(parent, std::move(name)).Add<Text>();
    text.SetFormat({&TextFont(style.weight), style.size});
    // An empty term sets no translation key, which suits text that is filled in later.
    if (!term.empty()) text.SetTerm(std::move(term));
    return Node(text).Tint(style.color).FitWidth().FitHeight();
}

Node<Text> Paragraph(SceneObject& parent, std::string name, const TextStyle& style, std::string term) {
    // Wrapping needs a width that does not depend on the words, so FillWidth takes the place of
    // Label's fit; the height still follows the number of lines.
    return Label(parent, std::move(name), style, std::move(term)).FillWidth().Centered().Wrap();
}

Node<Image> Divider(SceneObject& parent) {
    return Shape(parent, "Divider", DIVIDER).FillWidth().Height(DIVIDER_WIDTH).Round();
}

Node<Image> Spinner(SceneObject& parent, std::string name, Color color) {
    auto ring = Ring(parent, std::move(name), SPINNER_SIZE, SPINNER_WIDTH, color);
    ring->SetFillAmount(SPINNER_ARC);
    // A full turn at constant speed ends in the position it began in, so the endless loop shows no
    // jerk.
    Tween::RotateBy(ring.Rect(), {0, 0, -360}, SPINNER_TURN_SECONDS).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    return ring;
}

void SetUpScrollView(ScrollRect& scroll, int axis) {
    const auto content = Box(Node(scroll).Fill().Blocking(), "Content");
    // The content is stretched across the scrolling direction and held at its start; its length
    // along the axis is left to the caller.
    scroll.content = axis == VERTICAL ? content.FillWidth().Top() : content.FillHeight().Left();
    scroll.horizontal = axis == HORIZONTAL;
    scroll.vertical = axis == VERTICAL;
}

Node<ScrollRect> ScrollList(SceneObject& parent, std::string name, int axis) {
    auto& scroll = Box(parent, std::move(name)).Add<ScrollRect>();
    scroll.Object().Add<Mask>();
    // Creates the content, which the calls of ContentOf below dereference, so it has to come
    // first.
    SetUpScrollView(scroll, axis);
    ContentOf(scroll).Add<LinearLayoutGroup>().direction = axis;
    // Along the axis the content grows with its children, which gives the view something to
    // scroll.
    axis == VERTICAL ? ContentOf(scroll).FitHeight() : ContentOf(scroll).FitWidth();
    return Node(scroll);
}

Node<> ContentOf(const ScrollRect& scroll) {
    // Valid only once the scroll view has its content, for example after SetUpScrollView.
    return Node(*scroll.content);
}

Node<Image> Page(SceneObject& parent, const Surface& surface) {
    // Fills the parent and blocks, so that touches do not reach what lies beneath the page.
    return Panel(parent, "Page", surface).Fill().Blocking();
}

Node<Image> Scrim(SceneObject& parent) {
    return Shape(parent, "Scrim", SCRIM).Fill().Blocking();
}

Node<> Sheet(SceneObject& parent, std::string name, float height) {
    auto sheet = Box(parent, std::move(name)).FillWidth().Height(height).Bottom();
    // The negative inset makes the paper longer than the sheet by SHEET_RADIUS, so the round
    // corners at that end lie outside it. The caller gets the sheet rather than the paper, and
    // what it adds comes after the paper in order.
    Panel(sheet, "Paper", SHEET).FillWidth().FillHeight(0, -SHEET_RADIUS).Floating().Blocking();
    return sheet;
}

Node<LinearLayoutGroup> Dialog(SceneObject& parent, std::string name) {
    // Shrinks on narrow screens: with a content width of 700 the dialog is 700 wide and, less 64
    // of padding on both sides, leaves 572 for its children. At the full 816 it leaves 688.
    const float width = std::min(DIALOG_WIDTH, ContentWidth());
    return Column(parent, std::move(name))
        .Width(width)
        .Padding(DIALOG_PADDING)
        .Spacing(DIALOG_GAP)
        .On(POPUP)
        .Blocking();
}

DialogWords DialogHead(SceneObject& dialog, Icon icon, std::string titleTerm, std::string messageTerm) {
    Glyph(Panel(dialog, "Badge", TINT_PILL).Size(DIALOG_BADGE_SIZE), "Glyph", icon, ACCENT).Size(DIALOG_GLYPH_SIZE);
    // Initialisers in braces run from left to right, so the title is created before the message
    // and stands above it in the column.
    const DialogWords words{*Paragraph(dialog, "Title", POPUP_TITLE, std::move(titleTerm)),
                            *Paragraph(dialog, "Message", BODY, std::move(messageTerm))};
    // Even without a length the gap is a child of its own, so the dialog's spacing applies on both
    // sides of it: 24 + 0 + 24 = 48 between the message and what comes next.
    Gap(dialog, 0);
    return words;
}

Node<Button> DialogButton(SceneObject& dialog, std::string name, std::string term) {
    // Stretched to the dialog's inner width, so buttons stacked below each other are equally wide
    // whatever their words.
    return TextButton(dialog, std::move(name), std::move(term)).FillWidth().Height(DIALOG_BUTTON_HEIGHT);
}

}  // namespace Theme
