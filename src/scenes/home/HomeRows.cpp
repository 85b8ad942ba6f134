/*
 * Holds the home tab's content as plain data: an ordered list of rows, each pairing a scroll type
 * with the ids of its toys.
 */
#include "scenes/home/HomeRows.h"

namespace Velmora {

/// Each row mixes colours and kinds, and opens with toys that need no download.
Scripts::GUI::HomeScreenController::Settings HomeRows() {
    using enum GUI::HomeScreenCategoryController::ScrollType;
    // Ten rows alternate between Rect and Square, starting with Rect. The order here is the order
    // of the list, both for rows and for toys in a row. An id moved to another row must leave its
    // old one, since each may appear once.
    return {{
        {Rect, {"RAINBOW", "NIGHT_STARS", "SILK_AND_PEARLS", "PINK_SPECTR", "KALEIDOSCOPE"}},
        {Square,
         {"PINK_SLIME", "BUBBLE_WRAP", "HONEY", "BLACK_SLIME", "LIGHT_BLUE_SLIME", "USER_PHOTO_SLIME", "GREEN_SLIME",
          "DARK_PINK"}},
        {Rect, {"GLASS", "GOLD", "ICE", "WATER", "DOLPHINS"}},
        {Square,
         {"PURPLE_SLIME", "STRAWBERRY", "EMERALD", "PINK_FOAM", "YELLOW_SLIME", "ROYAL_BLUE_SLIME", "PINK_SLIME2",
          "WHITE_SLIME"}},
        {Rect, {"MOON_LIGHT", "ST_VALENTINE", "WINTER", "DISCO", "RASPBERRY"}},
        {Square, {"CAT", "WOOD", "TEXTILE", "GUINEA_PIG", "SNAKE", "RACCOON", "BLUE_TEXTILE", "COYOTE"}},
        {Rect, {"WHISPER", "WHISPER_KID", "WHISPER_MEN", "WHISPER_CYBE", "WHISPER_PHRASES"}},
        {Square,
         {"BUBBLEGUM", "SILVER", "MILK_CARAMEL", "LIGHT_PINK_SLIME", "DARK_BLUE_SLIME", "PENTAGON", "GREY_SLIME"}},
        {Rect, {"GRADIENT", "BLACK_SLIME2", "LIGHT_PINK_SLIME2", "PURPLE_SLIME2"}},
        {Square, {"WRAP", "PLASTIC", "MIC", "LEATHER"}},
    }};
}

}  // namespace Velmora
