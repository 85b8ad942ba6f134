#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "theme/Node.h"

/// The pieces that screens are built from. Each makes a named child of `parent`:
///
///     auto bar = Row(screen, "TopBar").FillWidth(MARGIN).Top(HEADER_TOP).Spacing(GUTTER);
///     view.backButton = IconButton(bar, "BackButton", Icon::Back);
///     view.title = Label(bar, "Title", TITLE, "Home/title").Grow();
namespace Theme {

using Engine::SceneObject;

inline constexpr int UI_LAYER = 5;
/// Cameras draw from the lowest depth up: toys, then a scene's interface, then system sheets.
inline constexpr float GUI_CAMERA_DEPTH = 100;

/// A canvas with a camera of its own, `worldCamera`, that draws nothing else and clears nothing.
Node<Engine::Canvas> GuiCanvas(SceneObject& parent, std::string name = "Canvas", float depth = GUI_CAMERA_DEPTH);

// Structure. Rows and columns fit their children until given a size; a grid fits its height.

Node<> Box(SceneObject& parent, std::string name);
/// Fills its parent.
Node<Engine::CanvasGroup> Layer(SceneObject& parent, std::string name);
Node<Engine::LinearLayoutGroup> Row(SceneObject& parent, std::string name);
Node<Engine::LinearLayoutGroup> Column(SceneObject& parent, std::string name);
Node<Engine::GridLayoutGroup> Grid(SceneObject& parent, std::string name, Engine::Vec2 cellSize);
/// In a row or column: takes the spare room, or leaves a gap of that length.
Node<> Spacer(SceneObject& line);
Node<> Gap(SceneObject& line, float length);

// Things to see.

Node<Engine::Image> Panel(SceneObject& parent, std::string name, const Surface& surface);
/// Plain colour, which `SetColor` replaces.
Node<Engine::Image> Shape(SceneObject& parent, std::string name, Color color);
Node<Engine::Image> Ring(SceneObject& parent, std::string name, float diameter, float width, Color color = WHITE);
/// Shows the whole sprite, at its own size until given another.
Node<Engine::Image> Picture(SceneObject& parent, std::string name, std::shared_ptr<Engine::Sprite> sprite);
/// The same, of a built-in sprite.
Node<Engine::Image> Art(SceneObject& parent, std::string name, const std::string& resource);
/// Crops the sprite to cover a tile with round corners; `Round()` makes it a disc.
Node<Engine::Image> Tile(SceneObject& parent, std::string name, std::shared_ptr<Engine::Sprite> sprite = nullptr);
Node<Engine::Image> Glyph(SceneObject& parent, std::string name, Icon icon, Color color = WHITE);
/// An accent glyph on a small tinted square.
Node<Engine::Image> IconChip(SceneObject& parent, std::string name, Icon icon);
/// One line that fits its words until given a size, and then ends in an ellipsis.
Node<Engine::Text> Label(SceneObject& parent, std::string name, const TextStyle& style, std::string term = "");
/// Centred lines as wide as the parent.
Node<Engine::Text> Paragraph(SceneObject& parent, std::string name, const TextStyle& style, std::string term = "");
Node<Engine::Image> Divider(SceneObject& parent);
/// Turns for as long as it is active.
Node<Engine::Image> Spinner(SceneObject& parent, std::string name, Color color = ACCENT);

// Controls.

/// A button with no look of its own.
Node<Engine::Button> TapArea(SceneObject& parent, std::string name);
/// Its child is named "Glyph".
Node<Engine::Button> IconButton(SceneObject& parent, std::string name, Icon icon,
                                const ButtonStyle& style = GLASS_BUTTON);
/// A row of a "Glyph", if any, and a "Label".
Node<Engine::Button> TextButton(SceneObject& parent, std::string name, std::string term,
                                const ButtonStyle& style = PRIMARY_BUTTON, std::optional<Icon> icon = {});
Engine::Image& GlyphOf(const SceneObject& control);
Engine::Text& LabelOf(const SceneObject& control);

/// The look of an on/off switch: a slider of 0 or 1, on an image that is its track. A button over it flips it.
Node<Engine::Slider> SwitchTrack(SceneObject& parent, std::string name);
Node<Engine::Slider> SliderBar(SceneObject& parent, std::string name);
Node<Engine::InputField> TextField(SceneObject& parent, std::string name, std::string placeholderTerm,
                                   std::optional<Icon> icon = {});

/// The white bar at the foot of a page, a row for `TabItem`s.
Node<Engine::LinearLayoutGroup> TabBar(SceneObject& parent, std::string name);
/// A "Glyph" over a "Label", on a tinted pill while it is on.
Node<Engine::Toggle> TabItem(SceneObject& bar, std::string name, Icon icon, std::string term);

/// Fills its parent, takes touches and has an empty "Content" at its start. For a `ScrollRect` or a subclass.
void SetUpScrollView(Engine::ScrollRect& scroll, int axis);
/// A masked scroll view whose content is a column or a row that fits its children.
Node<Engine::ScrollRect> ScrollList(SceneObject& parent, std::string name, int axis = Engine::VERTICAL);
Node<> ContentOf(const Engine::ScrollRect& scroll);

// Backdrops. All of them stop touches.

Node<Engine::Image> Page(SceneObject& parent, const Surface& surface = PAGE);
Node<Engine::Image> Scrim(SceneObject& parent);
/// Rises from the foot of its parent, with round upper corners. What goes in it is laid out in the part that shows.
Node<> Sheet(SceneObject& parent, std::string name, float height);
/// A popup's card in the middle of its parent: a column that fits its children.
Node<Engine::LinearLayoutGroup> Dialog(SceneObject& parent, std::string name = "Card");
/// The usual head of a dialog: a glyph on a tinted disc, a "Title" and a "Message".
struct DialogWords {
    Engine::Text& title;
    Engine::Text& message;
};
DialogWords DialogHead(SceneObject& dialog, Icon icon, std::string titleTerm, std::string messageTerm);
/// As wide as the dialog allows.
Node<Engine::Button> DialogButton(SceneObject& dialog, std::string name, std::string term);

}  // namespace Theme
