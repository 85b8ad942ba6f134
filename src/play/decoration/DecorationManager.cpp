/*
 * Finds a decoration preset by a linear scan in which the first match wins.
 */
#include "play/decoration/DecorationManager.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Scripts::Decoration {

const PrefabsPresetBase* DecorationManager::GetPresetById(std::string_view id) const {
    // The parameter is unsigned because std::tolower is undefined for most negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const DataContainer& variant : settings.presetsVariants) {
        if (std::ranges::equal(variant.id, id, {}, lower, lower)) return variant.preset.get();
    }
    return nullptr;
}

}  // namespace Velmora::Scripts::Decoration
