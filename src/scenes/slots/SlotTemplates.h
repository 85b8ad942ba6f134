#pragma once

#include "engine/scene/SceneObject.h"

class TriggerUISlot;
class TriggerUISlotFavourite;
class TriggersLibraryTriggerUISlot;

/// How a trigger looks in each of the lists.
namespace Velmora {

inline constexpr Engine::Vec2 WIDE_TILE_SIZE{720, 432};
inline constexpr Engine::Vec2 SQUARE_TILE_SIZE{304, 304};
/// A home row's tile on a screen this wide, in canvas units: the token size, unless the row would then end on a whole
/// tile or on a sliver of the next. Then the tiles narrow, keeping their shape, until the next one shows half, so that
/// the row tells that it scrolls.
Engine::Vec2 RowTileSize(Engine::Vec2 token, float screenWidth);
/// Below a home tile, for its name.
inline constexpr float TILE_NAME_HEIGHT = 88;
inline constexpr Engine::Vec2 SLOT_CARD_SIZE{330, 464};
/// From the top of a card to its picture, that picture's size, and the room for the name at its foot.
inline constexpr float CARD_ICON_TOP = 80;
inline constexpr float CARD_ICON_SIZE = 256;
inline constexpr float CARD_NAME_HEIGHT = 128;
inline constexpr float LIBRARY_ROW_HEIGHT = 188;

TriggerUISlot& WideSlotTemplate(Engine::SceneObject& parent);
TriggerUISlot& SquareSlotTemplate(Engine::SceneObject& parent);
TriggerUISlotFavourite& CardSlotTemplate(Engine::SceneObject& parent);
TriggerUISlot& StripSlotTemplate(Engine::SceneObject& parent);
TriggersLibraryTriggerUISlot& LibrarySlotTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
