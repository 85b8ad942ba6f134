/*
 * Fills one page with samples of the theme's widgets: a header, a scrolling list of tiles,
 * controls and text, and a tab bar over the foot of that list. The words are set directly and not
 * through localization terms, and the tiles share one computed picture. The alert button is the
 * one sample that gets a click handler here.
 */
#include "scenes/demo/KitScene.h"

#include "engine/ui/Mask.h"
#include "screens/popups/NativePopupController.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float TILE_SIZE = 304;
constexpr int TILE_COUNT = 8;
constexpr float RING_SIZE = 132;
constexpr float RING_WIDTH = 10;

/// Soft waves of colour, so that the page needs no baked pictures.
std::shared_ptr<Sprite> SamplePicture() {
    constexpr int SIZE = 128;
    Bitmap picture(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float wave = float(x) * 0.05f + std::sin(float(y) * 0.07f);
            // Each colour channel stays within 0.6 to 1, or 153 to 255 as a byte, so the picture
            // is never dark. The offsets 0, 2 and 4 shift the three waves apart: at (0, 0) they
            // give about 204, 250 and 165.
            picture.At(x, y) = Vec4(0.8f + 0.2f * glm::sin(wave + Vec3(0, 2, 4)), 1) * 255.0f;
        }
    }
    return Sprite::Of(std::make_shared<Texture>(std::move(picture)));
}

// The words both name the object and become its label, so "Alert" makes "AlertButton" reading
// "Alert".
Node<Button> SampleButton(SceneObject& parent, const char* words, const ButtonStyle& style,
                          std::optional<Icon> icon = {}) {
    auto button = TextButton(parent, std::string(words) + "Button", "", style, icon);
    LabelOf(button).SetText(words);
    return button;
}

void AddTiles(SceneObject& column) {
    const auto picture = SamplePicture();
    auto list = ScrollList(column, "Tiles", HORIZONTAL).Height(TILE_SIZE + 2 * TILE_GAP);
    auto row = ContentOf(*list).Padding(MARGIN, 0).Spacing(TILE_GAP);
    for (int i = 0; i < TILE_COUNT; ++i) {
        auto tile = Tile(row, "Tile" + std::to_string(i), picture).Size(TILE_SIZE).Shadow(TILE_SHADOW).Blocking();
        tile.Add<Button>();
        if (i == 0) IconButton(tile, "GlassButton", Icon::Back);
        if (i == 1) Ring(tile, "Progress", RING_SIZE, RING_WIDTH, ACCENT)->SetFillAmount(0.7f);
        if (i == 2) tile.Round().Rim(RING_WIDTH);
    }
    auto lens = Box(row, "RoundMask").Size(TILE_SIZE);
    lens.Add<Mask>().cornerRadius = ROUND;
    // The negative inset makes the picture larger than the lens, so that the mask has something to
    // cut.
    Picture(lens, "Picture", picture).Fill(-MARGIN);
}

void AddControls(SceneObject& column) {
    auto card = Column(column, "Controls").Width(ContentWidth()).Padding(MARGIN).Spacing(GUTTER).On(CARD);
    auto row = Row(card, "SwitchRow").FillWidth().Spacing(TILE_GAP);
    IconChip(row, "Chip", Icon::Analytics);
    Label(row, "Name", LABEL).Literal("A name that is too long to be shown in full").Grow();
    SwitchTrack(row, "Switch").Tint(ACCENT).Blocking()->SetValue(1);
    Divider(card);
    SliderBar(card, "Slider")->SetValue(0.4f);
    auto words = Paragraph(card, "Words", BODY);
    words->EnableLinks(ACCENT);
    words.Literal("Text wraps, holds <link=\"demo\">links</link> and borrows other fonts: Привет, שלום עולם, مرحبا.");
}

}  // namespace

void BuildKitScene(SceneObject& root, Container&) {
    auto canvas = GuiCanvas(root);
    Page(canvas);
    auto header = Row(canvas, "Header").FillWidth(MARGIN).Top(HEADER_TOP).Spacing(GUTTER);
    Label(header, "Title", TITLE).Literal("Kit").Grow();
    SampleButton(header, "Done", ACCENT_BUTTON, Icon::Check);
    IconButton(header, "InviteButton", Icon::Invite, WHITE_BUTTON);

    auto list = ScrollList(canvas, "List").FillHeight(CONTENT_TOP - TILE_GAP, 0);
    // The list starts TILE_GAP above the content and softens just that much, so items fade out
    // before they meet the header.
    list.Object().Get<Mask>()->softness.y = TILE_GAP;
    // The bottom padding lets the last line scroll clear of the tab bar, which covers the foot of
    // the list.
    auto column = ContentOf(*list).Spacing(CARD_GAP).Padding(0, 0, 0, BAR_HEIGHT + 2 * CARD_GAP);
    AddTiles(column);
    AddControls(column);
    TextField(column, "SearchField", "", Icon::Search).Width(ContentWidth());
    SampleButton(column, "Alert", PRIMARY_BUTTON)->onClick.Add(&root, [] {
        NativePopupController::ShowNativePopup("An alert", "It stays above every scene until it is answered.");
    });
    SampleButton(column, "Later", SECONDARY_BUTTON);
    Paragraph(column, "Headline", Headline()).Literal("Touch, breathe, unwind");
    Paragraph(column, "Footnote", CAPTION).Literal("The end of the list.");

    auto bar = TabBar(canvas, "TabBar");
    // The first entry names std::pair so that the element type can be deduced; the braced ones
    // after it are converted to it.
    for (const auto& [icon, name] : {std::pair(Icon::Home, "Home"),
                                     {Icon::Favorite, "Favourites"},
                                     {Icon::Slimes, "My slimes"},
                                     {Icon::Settings, "Settings"}}) {
        auto tab = TabItem(bar, name, icon, "");
        LabelOf(tab).SetText(name);
        tab->SetIsOn(icon == Icon::Home);
    }
}

}  // namespace Velmora
