/*
 * Builds each control by one pattern: lay out a box, row or column, give it a surface and child
 * parts, add the engine component that handles input, and return a node of that component. Child
 * names matter, since `GlyphOf` and `LabelOf` find parts by them. A tab bar must come before its
 * tabs, which take their toggle group from it.
 */
#include "engine/ui/Mask.h"
#include "theme/Kit.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr float BUTTON_PADDING = 44;
constexpr float BUTTON_GLYPH_SIZE = 52;
/// A long translation shrinks to this share of its size before it is cut.
constexpr float LEAST_TEXT_SHARE = 0.75f;
constexpr Vec2 SWITCH_SIZE{152, 88};
constexpr float KNOB_SIZE = 72;
constexpr float SLIDER_TRACK_HEIGHT = 20;
constexpr float SLIDER_KNOB_RIM = 8;
constexpr float FIELD_PADDING = 36;
constexpr Vec2 CARET_SIZE{4, 52};
constexpr float TAB_GLYPH_SIZE = 60;
constexpr float TAB_LABEL_GAP = 6;

}  // namespace

Node<Button> TapArea(SceneObject& parent, std::string name) {
    return Node(Box(parent, std::move(name)).Blocking().Add<Button>());
}

Node<Button> IconButton(SceneObject& parent, std::string name, Icon icon, const ButtonStyle& style) {
    // A style with a clear surface adds no image here, and the button still takes touches through
    // the hit area from `TapArea`. The style's width and text size are not used.
    auto button = TapArea(parent, std::move(name)).Size(style.height).On(style.surface);
    Glyph(button, "Glyph", icon, style.content);
    return button;
}

Node<Button> TextButton(SceneObject& parent, std::string name, std::string term, const ButtonStyle& style,
                        std::optional<Icon> icon) {
    auto row = Row(parent, std::move(name)).Height(style.height).Padding(BUTTON_PADDING, 0).Spacing(GLYPH_GAP);
    // Setting a width stops the row from fitting its content, so a width of 0 must skip the call.
    if (style.width > 0) row.Width(style.width);
    if (icon) Glyph(row, "Glyph", *icon, style.content).Size(BUTTON_GLYPH_SIZE);
    // Text of size 48 may shrink to 36.
    Label(row, "Label", {style.textSize, style.content}, std::move(term)).ShrinkTo(style.textSize * LEAST_TEXT_SHARE);
    return Node(row.On(style.surface).Blocking().Add<Button>());
}

// The control must have a "Glyph"; a `TextButton` or `TextField` made without an icon has none.
Image& GlyphOf(const SceneObject& control) {
    return *control.Find("Glyph")->Get<Image>();
}

Text& LabelOf(const SceneObject& control) {
    return *control.Find("Label")->Get<Text>();
}

Node<Slider> SwitchTrack(SceneObject& parent, std::string name) {
    auto track = Shape(parent, std::move(name), IDLE).Size(SWITCH_SIZE.x, SWITCH_SIZE.y).Round();
    // Insets of 44 leave a travel of 64 in the 152 wide track. A knob of 72 centred on either end
    // of it keeps 8 clear all round.
    auto travel = Box(track, "Travel").FillWidth(SWITCH_SIZE.y / 2);
    auto& slider = track.Add<Slider>();
    slider.wholeNumbers = true;
    slider.handleRect = Shape(travel, "Knob", WHITE).Size(KNOB_SIZE).Round().Shadow(KNOB_SHADOW);
    return Node(slider);
}

Node<Slider> SliderBar(SceneObject& parent, std::string name) {
    auto bar = Box(parent, std::move(name)).FillWidth().Height(TOUCH_SIZE).Blocking();
    // Inset by half a knob, so that a knob centred on either end of the track stays within the
    // bar. The bar, 112 high, takes the touches for a track of only 20.
    auto track = Shape(bar, "Track", DIVIDER).FillWidth(KNOB_SIZE / 2).Height(SLIDER_TRACK_HEIGHT).Round();
    auto& slider = bar.Add<Slider>();
    slider.fillRect = Shape(track, "Fill", ACCENT).Fill().Round();
    slider.handleRect =
        Shape(track, "Knob", WHITE).Size(KNOB_SIZE).Round().Rim(SLIDER_KNOB_RIM, ACCENT).Shadow(KNOB_SHADOW);
    return Node(slider);
}

Node<InputField> TextField(SceneObject& parent, std::string name, std::string placeholderTerm,
                           std::optional<Icon> icon) {
    auto row = Row(parent, std::move(name)).FillWidth().Height(TOUCH_SIZE).Padding(FIELD_PADDING, 0).Spacing(GLYPH_GAP);
    if (icon) Glyph(row, "Glyph", *icon, MUTED);
    auto window = Box(row, "Window").FillHeight().Grow();
    // Cuts off text that runs past the window, clear of the glyph and the padding.
    window.Add<Mask>();

    auto& field = row.On(WHITE_PILL).Blocking().Add<InputField>();
    // Set in by twice the caret, which would hide its first letter.
    field.placeholder =
        Label(window, "Placeholder", BODY, std::move(placeholderTerm)).Fill().FillWidth(2 * CARET_SIZE.x, 0);
    auto text = Label(window, "Text", BODY).Tint(INK).Fill();
    // Replaces the whole format and carries over only the font, so anything else set on the label
    // before this is lost.
    text->SetFormat({.font = text->Format().font, .size = BODY.size, .overflow = TextOverflow::Spill});
    field.textComponent = text;
    field.caret = Shape(text, "Caret", ACCENT).Size(CARET_SIZE.x, CARET_SIZE.y).Left().Round();
    return Node(field);
}

Node<LinearLayoutGroup> TabBar(SceneObject& parent, std::string name) {
    auto bar = Row(parent, std::move(name)).Size(ContentWidth(), BAR_HEIGHT).Bottom(BAR_BOTTOM).Padding(GUTTER);
    bar.On(BAR).Blocking().Add<ToggleGroup>();
    return bar;
}

Node<Toggle> TabItem(SceneObject& bar, std::string name, Icon icon, std::string term) {
    auto tab = Column(bar, std::move(name)).FillHeight().Grow().Spacing(TAB_LABEL_GAP).Blocking();
    auto& toggle = tab.Add<Toggle>();
    toggle.SetGroup(bar.Get<ToggleGroup>());
    // Floating keeps the pill out of the column, so it covers the whole tab instead of taking a
    // place in line.
    toggle.onMark = Panel(tab, "Pill", TINT_PILL).Fill().Floating();
    auto glyph = Glyph(tab, "Glyph", icon, MUTED).Size(TAB_GLYPH_SIZE);
    auto label = Label(tab, "Label", TAB_LABEL, std::move(term)).ShrinkTo(TAB_LABEL.size * LEAST_TEXT_SHARE);
    // The nodes are captured by value, as each is only a pointer to its component and the local
    // ones end with this call.
    toggle.onValueChanged.Add(&toggle, [glyph, label](bool isOn) {
        glyph.Tint(isOn ? ACCENT : MUTED);
        label.Tint(isOn ? ACCENT : MUTED);
    });
    return Node(toggle);
}

}  // namespace Theme
