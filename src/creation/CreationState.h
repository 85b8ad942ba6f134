#pragma once

#include <string>

namespace Velmora::Scripts::SlimeCreation::View {

/// The steps of creation. They are shown in the scene's order, not in this one.
enum class CreationState {
    SelectMaterial,
    MaterialSettings,
    SelectColor,
    DecorationSettings,
    SelectVibro,
    EnterName,
    SelectSound
};

inline std::string NameOf(CreationState state) {
    constexpr const char* NAMES[] = {"SelectMaterial", "MaterialSettings", "SelectColor", "DecorationSettings",
                                     "SelectVibro",    "EnterName",        "SelectSound"};
    return NAMES[int(state)];
}

}  // namespace Velmora::Scripts::SlimeCreation::View
