#include "scenes/slots/SlotTemplates.h"

#include "content/download/TriggerLoadChecker.h"
#include "content/settings/SlimeCreationSettings.h"
#include "screens/library/TriggersLibraryTriggerUISlot.h"
#include "screens/slots/LockImage.h"
#include "screens/slots/ScrollIconOptimized.h"
#include "screens/slots/TriggerUISlotFavourite.h"
#include "screens/strip/TriggerScrollController.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float NAME_INDENT = 12;
/// The least share of the next tile that a home row shows at its right edge, and the most.
constexpr float LEAST_PEEK = 0.1f;
constexpr float MOST_PEEK = 0.75f;
constexpr float REMOVE_DISC_SIZE = 68;
constexpr float REMOVE_GLYPH_SIZE = 44;
constexpr float STRIP_RING = 4;
constexpr float SELECTED_RING = 8;
constexpr float LIBRARY_ICON_SIZE = 136;
constexpr float LIBRARY_ICON_LEFT = 32;
/// The name starts a glyph's gap after the icon.
constexpr float LIBRARY_NAME_LEFT = LIBRARY_ICON_LEFT + LIBRARY_ICON_SIZE + GLYPH_GAP;
constexpr float LIBRARY_RING = 4;
constexpr float LIBRARY_RING_GAP = 4;

/// As shares of the icon's size: the square that miniatures are scattered over, which keeps them on the disc, and a
/// miniature before it is scaled.
constexpr float MINIATURE_SPREAD = 0.7f;
constexpr float MINIATURE_SIZE = 0.62f;

/// The sizes of the download mark and of the progress disc.
struct DownloadLook {
    float mark;
    float markInset;
    float disc;
    float ringWidth;
    float textSize;
};

constexpr DownloadLook LARGE_DOWNLOAD{68, 18, 168, 10, 38};
constexpr DownloadLook SMALL_DOWNLOAD{56, -4, 132, 7, 32};
constexpr float MARK_GLYPH_SHARE = 0.66f;
constexpr float RING_SHARE = 0.85f;
constexpr Surface FLAT_GLASS{GLASS_TINT, GLASS_TINT, ROUND, {}, GLASS.rim};

const std::vector<SpriteWithId>& MaterialSprites() {
    static const std::vector<SpriteWithId> sprites = [] {
        std::vector<SpriteWithId> found;
        for (const auto& material : SlimeCreationSettings::FromResources().materials) {
            found.push_back({material.Name(), LazyAsset<Sprite>(material.Name() + "_icon")});
        }
        return found;
    }();
    return sprites;
}

template <class Kind>
Node<Kind> AddIcon(TriggerUISlot& slot, Vec2 size, float radius, Shadow shadow) {
    auto box = Box(slot.Object(), "Icon").Size(size.x, size.y);
    auto& icon = box.template Add<Kind>();
    icon.embeddedTriggerIconImage = Tile(box, "Picture").Fill().Round(radius).Shadow(shadow);
    icon.userTriggerIconImage = Tile(box, "Material").Fill().Round(radius).Shadow(shadow).Hidden();
    icon.missingIconColor = TINT_RIM;
    slot.scrollIcon = icon;
    return Node(icon);
}

/// An icon that can also show a user-made slime.
Node<ScrollIconOptimized> AddRoundIcon(TriggerUISlot& slot, float size, Shadow shadow) {
    auto icon = AddIcon<ScrollIconOptimized>(slot, Vec2(size), ROUND, shadow);
    icon->materialSpritesData = MaterialSprites();
    icon->decorationsParent = Box(icon, "Decorations").Size(size * MINIATURE_SPREAD);
    // Nine however many decorations it has, as the built-in slimes' icons show theirs.
    icon->decorationsCountsPerTier = {{0, 9}, {1, 9}, {2, 9}, {3, 9}};
    icon->decorationTemplate = [size](SceneObject& parent) -> Image& {
        return *Picture(parent, "Miniature", nullptr).Size(size * MINIATURE_SIZE);
    };
    return icon;
}

/// Makes the slot's object its button, and lays the download views over its icon.
void FinishSlot(TriggerUISlot& slot, const DownloadLook& look) {
    SceneObject& icon = slot.scrollIcon->Object();
    slot.enablingButton = Node(slot).Blocking().Add<Button>();
    auto& checker = slot.Object().Add<TriggerLoadChecker>();
    slot.triggerLoadChecker = checker;

    auto mark = Panel(icon, "DownloadMark", FLAT_GLASS).Size(look.mark).Top(look.markInset).Right(look.markInset);
    checker.previewCircle = mark.Hidden();
    checker.loadableLabelImage = Picture(mark, "Glyph", nullptr).Size(look.mark * MARK_GLYPH_SHARE);

    auto disc = Panel(icon, "Download", FLAT_GLASS).Size(look.disc);
    checker.fadeMask = disc.Hidden();
    Ring(disc, "Track", look.disc * RING_SHARE, look.ringWidth, PROGRESS_TRACK);
    checker.loadProgressBar = Ring(disc, "Progress", look.disc * RING_SHARE, look.ringWidth);
    checker.progressText = Label(disc, "Percent", {look.textSize, WHITE}).Fill().Centered();

    auto lock = Glyph(icon, "Lock", Icon::Lock, WithAlpha(WHITE, 0));
    slot.lockImage = lock.Add<LockImage>();
    checker.lockImage = slot.lockImage->lockImage = lock;
}

TriggerUISlot& TileSlot(SceneObject& parent, Vec2 size) {
    auto box = Box(parent, "Slot").Size(size.x, size.y + TILE_NAME_HEIGHT);
    auto& slot = box.Add<TriggerUISlotNamed>();
    AddIcon<ScrollIcon>(slot, size, TILE_RADIUS, TILE_SHADOW).Top().CenterPivot();
    slot.triggerName = Label(box, "Name", NAME).FillWidth(NAME_INDENT, 0).Height(TILE_NAME_HEIGHT).Bottom();
    FinishSlot(slot, LARGE_DOWNLOAD);
    return slot;
}

}  // namespace

Vec2 RowTileSize(Vec2 token, float screenWidth) {
    const float room = screenWidth - MARGIN;  // The row starts at the margin and runs off the right edge.
    const float shown = (room + TILE_GAP) / (token.x + TILE_GAP);
    const float whole = std::floor(shown);
    const float peek = (shown - whole) * (token.x + TILE_GAP) - TILE_GAP;
    if (peek >= LEAST_PEEK * token.x && peek <= MOST_PEEK * token.x) return token;
    // Whole tiles, each followed by a gap, and then half a tile.
    const float width = (room - whole * TILE_GAP) / (whole + 0.5f);
    return token * (width / token.x);
}

TriggerUISlot& WideSlotTemplate(SceneObject& parent) {
    return TileSlot(parent, RowTileSize(WIDE_TILE_SIZE, ScreenWidth()));
}

TriggerUISlot& SquareSlotTemplate(SceneObject& parent) {
    return TileSlot(parent, RowTileSize(SQUARE_TILE_SIZE, ScreenWidth()));
}

TriggerUISlotFavourite& CardSlotTemplate(SceneObject& parent) {
    auto card = Panel(parent, "Slot", CARD).Size(SLOT_CARD_SIZE.x, SLOT_CARD_SIZE.y);
    auto& slot = card.Add<TriggerUISlotFavourite>();
    AddRoundIcon(slot, CARD_ICON_SIZE, CARD_SHADOW).Top(CARD_ICON_TOP).CenterPivot();
    slot.triggerName = Label(card, "Name", NAME).FillWidth(GUTTER).Height(CARD_NAME_HEIGHT).Bottom().Centered();
    FinishSlot(slot, LARGE_DOWNLOAD);

    auto remove = TapArea(card, "RemoveButton").Size(TOUCH_SIZE).Top().Right();
    Glyph(Shape(remove, "Disc", REMOVE_TINT).Size(REMOVE_DISC_SIZE).Round(), "Glyph", Icon::Close, REMOVE)
        .Size(REMOVE_GLYPH_SIZE);
    slot.removeButton = remove;
    return slot;
}

TriggerUISlot& StripSlotTemplate(SceneObject& parent) {
    const float size = ScrollSettings().slotSize;
    auto& slot = Box(parent, "Slot").Size(size + MARGIN).Add<TriggerUISlot>();
    auto icon = AddRoundIcon(slot, size, GLASS_SHADOW);
    icon->oval = Ring(icon, "Frame", size + STRIP_RING, STRIP_RING);
    slot.selectionMarks = {Ring(icon, "SelectionMark", size + SELECTED_RING, SELECTED_RING)};
    FinishSlot(slot, SMALL_DOWNLOAD);
    return slot;
}

TriggersLibraryTriggerUISlot& LibrarySlotTemplate(SceneObject& parent) {
    auto row = Box(parent, "Slot").FillWidth().Height(LIBRARY_ROW_HEIGHT);
    auto& slot = row.Add<TriggersLibraryTriggerUISlot>();
    auto highlight =
        Shape(row, "SelectionMark", TINT).FillWidth(NAME_INDENT).FillHeight(LIBRARY_RING).Round(ROW_RADIUS);

    // The ring lies inside the icon's edge, which the selected scale already takes to the highlight's.
    auto icon = AddRoundIcon(slot, LIBRARY_ICON_SIZE, {}).Left(LIBRARY_ICON_LEFT).CenterPivot();
    slot.selectionMarks = {highlight,
                           Ring(icon, "RingGap", LIBRARY_ICON_SIZE + 1, LIBRARY_RING + LIBRARY_RING_GAP, TINT),
                           Ring(icon, "Ring", LIBRARY_ICON_SIZE + 1, LIBRARY_RING, ACCENT)};
    slot.nameText = Label(row, "Name", NAME).FillWidth(LIBRARY_NAME_LEFT, GUTTER).FillHeight(TILE_GAP);
    slot.nameText->Object().Add<CanvasGroup>();  // Mutes the name in a column beside the centre one.
    slot.defaultColor = INK;
    slot.selectedColor = ACCENT;
    FinishSlot(slot, SMALL_DOWNLOAD);
    return slot;
}

}  // namespace Velmora
