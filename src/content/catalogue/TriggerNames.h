/*
 * Gives code compile-time names for the catalogue's ids, and a table that pairs each constant's
 * spelling with its id, so that a name held as text can be resolved at run time. A new trigger
 * needs both a constant and a row in FIELDS: without the row, code that uses the constant still
 * compiles, but a search of the table does not find it. The rows refer to the constants and do not
 * repeat the text, so an id is changed in one place. The text must equal the catalogue's Id
 * exactly.
 */
#pragma once

#include "app/debug/EditorPopupHelper.h"

namespace Velmora::Settings {

/// The ids of the catalogue's triggers.
struct TriggerNames {
    // The text is part of other names: this one's title is looked up as
    // "TriggersTitle/pink_slime", and a bundle of this name is stored as "pink_slime.vidnet3d".
    // Changing it changes what those lookups find.
    static constexpr const char* PINK_SLIME = "pink_slime";
    // A trailing digit makes a separate id. TriggersData::TriggerSettingsWithID compares the whole
    // text, so "pink_slime" does not find "pink_slime2".
    static constexpr const char* PINK_SLIME2 = "pink_slime2";
    static constexpr const char* LIGHT_PINK_SLIME = "light_pink_slime";
    static constexpr const char* DARK_PINK = "dark_pink";
    static constexpr const char* BUBBLEGUM = "bubblegum";
    static constexpr const char* PURPLE_SLIME = "purple_slime";
    static constexpr const char* YELLOW_SLIME = "yellow_slime";
    static constexpr const char* GREEN_SLIME = "green_slime";
    static constexpr const char* LIGHT_BLUE_SLIME = "light_blue_slime";
    static constexpr const char* DARK_BLUE_SLIME = "dark_blue_slime";
    static constexpr const char* ROYAL_BLUE_SLIME = "royal_blue_slime";
    static constexpr const char* BLACK_SLIME = "black_slime";
    static constexpr const char* GREY_SLIME = "grey_slime";
    static constexpr const char* WHITE_SLIME = "white_slime";
    // The ids follow no pattern that tells the kind of a trigger: many have no "slime" in them.
    // The kind comes from the record's Category and TriggerType.
    static constexpr const char* GOLD = "gold";
    static constexpr const char* SILVER = "silver";
    static constexpr const char* HONEY = "honey";
    static constexpr const char* MILK_CARAMEL = "milk_caramel";
    static constexpr const char* EMERALD = "emerald";
    static constexpr const char* RAINBOW = "rainbow";
    static constexpr const char* GRADIENT = "gradient";
    static constexpr const char* PINK_SPECTR = "pink_spectr";
    static constexpr const char* KALEIDOSCOPE = "kaleidoscope";
    static constexpr const char* PENTAGON = "pentagon";
    static constexpr const char* NIGHT_STARS = "night_stars";
    static constexpr const char* PINK_FOAM = "pink_foam";
    // Position in this list means nothing, as "black_slime2" stands far from "black_slime". The
    // order shown to the user is that of the catalogue file.
    static constexpr const char* BLACK_SLIME2 = "black_slime2";
    static constexpr const char* STRAWBERRY = "strawberry";
    static constexpr const char* RASPBERRY = "raspberry";
    // An id is kept to letters, digits and underscores, because ParserTriggerNameFromConfig only
    // upper-cases it to make the constant's name. A hyphen or a dot would pass through and give a
    // line that does not compile.
    static constexpr const char* ST_VALENTINE = "st_valentine";
    static constexpr const char* WINTER = "winter";
    static constexpr const char* MOON_LIGHT = "moon_light";
    static constexpr const char* LIGHT_PINK_SLIME2 = "light_pink_slime2";
    static constexpr const char* SILK_AND_PEARLS = "silk_and_pearls";
    static constexpr const char* DISCO = "disco";
    static constexpr const char* PURPLE_SLIME2 = "purple_slime2";
    // A fixed id like the others. A user-made slime takes its id from its TriggerContainer in the
    // profile, not from this list.
    static constexpr const char* USER_PHOTO_SLIME = "user_photo_slime";
    static constexpr const char* BUBBLE_WRAP = "bubble_wrap";
    static constexpr const char* GLASS = "glass";
    static constexpr const char* ICE = "ice";
    // This id is also the beginning of the ids that follow it, such as "whisper_kid", so a test by
    // prefix would mix them up.
    static constexpr const char* WHISPER = "whisper";
    static constexpr const char* WHISPER_KID = "whisper_kid";
    static constexpr const char* WHISPER_MEN = "whisper_men";
    static constexpr const char* WHISPER_CYBE = "whisper_cyber";
    static constexpr const char* WHISPER_PHRASES = "whisper_phrases";
    // These are plain character pointers: == between two of them compares addresses. Compare with
    // a std::string on one side to compare the text.
    static constexpr const char* CAT = "cat";
    static constexpr const char* GUINEA_PIG = "guinea_pig";
    static constexpr const char* RACCOON = "raccoon";
    static constexpr const char* COYOTE = "coyote";
    static constexpr const char* WOOD = "wood";
    static constexpr const char* PLASTIC = "plastic";
    // "wrap" is also the end of "bubble_wrap", as "textile" is of "blue_textile", so matching by
    // ending is no better than matching by prefix.
    static constexpr const char* WRAP = "wrap";
    static constexpr const char* LEATHER = "leather";
    static constexpr const char* SNAKE = "snake";
    static constexpr const char* TEXTILE = "textile";
    static constexpr const char* BLUE_TEXTILE = "blue_textile";
    static constexpr const char* MIC = "mic";
    static constexpr const char* WATER = "water";
    static constexpr const char* DOLPHINS = "dolphins";

    /// The constants above, for `PropertyReader::GetStaticFieldValueByName`.
    static constexpr Tessavo::ApplicationUtils::EditorPopupHelper::NamedConstant FIELDS[] = {
        {"PINK_SLIME", PINK_SLIME},
        {"PINK_SLIME2", PINK_SLIME2},
        {"LIGHT_PINK_SLIME", LIGHT_PINK_SLIME},
        {"DARK_PINK", DARK_PINK},
        {"BUBBLEGUM", BUBBLEGUM},
        {"PURPLE_SLIME", PURPLE_SLIME},
        {"YELLOW_SLIME", YELLOW_SLIME},
        {"GREEN_SLIME", GREEN_SLIME},
        {"LIGHT_BLUE_SLIME", LIGHT_BLUE_SLIME},
        {"DARK_BLUE_SLIME", DARK_BLUE_SLIME},
        {"ROYAL_BLUE_SLIME", ROYAL_BLUE_SLIME},
        {"BLACK_SLIME", BLACK_SLIME},
        {"GREY_SLIME", GREY_SLIME},
        {"WHITE_SLIME", WHITE_SLIME},
        {"GOLD", GOLD},
        {"SILVER", SILVER},
        {"HONEY", HONEY},
        {"MILK_CARAMEL", MILK_CARAMEL},
        {"EMERALD", EMERALD},
        {"RAINBOW", RAINBOW},
        {"GRADIENT", GRADIENT},
        {"PINK_SPECTR", PINK_SPECTR},
        {"KALEIDOSCOPE", KALEIDOSCOPE},
        {"PENTAGON", PENTAGON},
        {"NIGHT_STARS", NIGHT_STARS},
        {"PINK_FOAM", PINK_FOAM},
        {"BLACK_SLIME2", BLACK_SLIME2},
        {"STRAWBERRY", STRAWBERRY},
        {"RASPBERRY", RASPBERRY},
        {"ST_VALENTINE", ST_VALENTINE},
        {"WINTER", WINTER},
        {"MOON_LIGHT", MOON_LIGHT},
        {"LIGHT_PINK_SLIME2", LIGHT_PINK_SLIME2},
        {"SILK_AND_PEARLS", SILK_AND_PEARLS},
        {"DISCO", DISCO},
        {"PURPLE_SLIME2", PURPLE_SLIME2},
        {"USER_PHOTO_SLIME", USER_PHOTO_SLIME},
        {"BUBBLE_WRAP", BUBBLE_WRAP},
        {"GLASS", GLASS},
        {"ICE", ICE},
        {"WHISPER", WHISPER},
        {"WHISPER_KID", WHISPER_KID},
        {"WHISPER_MEN", WHISPER_MEN},
        {"WHISPER_CYBE", WHISPER_CYBE},
        {"WHISPER_PHRASES", WHISPER_PHRASES},
        {"CAT", CAT},
        {"GUINEA_PIG", GUINEA_PIG},
        {"RACCOON", RACCOON},
        {"COYOTE", COYOTE},
        {"WOOD", WOOD},
        {"PLASTIC", PLASTIC},
        {"WRAP", WRAP},
        {"LEATHER", LEATHER},
        {"SNAKE", SNAKE},
        {"TEXTILE", TEXTILE},
        {"BLUE_TEXTILE", BLUE_TEXTILE},
        {"MIC", MIC},
        {"WATER", WATER},
        {"DOLPHINS", DOLPHINS},
    };
};

}  // namespace Velmora::Settings
