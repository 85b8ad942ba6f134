/*
 * Derives a material's id from its name, letter by letter: "Glow+" becomes "glowplus".
 */
#include "play/decoration/MaterialSettingsBase.h"

#include <cctype>

std::string MaterialSettingsBase::GetId() const {
    std::string id;
    for (const unsigned char letter : itemName)
        id += letter == '+' ? "plus" : std::string(1, char(std::tolower(letter)));
    return id;
}
