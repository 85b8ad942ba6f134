#pragma once

#include <string>

#include "theme/Theme.h"

/// What the creation scene and its steps must agree on.
namespace Velmora::CreationLayout {

inline constexpr float SHEET_HEIGHT = 580;
/// The part of the sheet above the tabs.
inline constexpr float PANEL_HEIGHT = SHEET_HEIGHT - Theme::BAR_HEIGHT - Theme::BAR_BOTTOM;
/// From the foot of the screen to the controls that float over the slime.
inline constexpr float ABOVE_SHEET = SHEET_HEIGHT + 40;
inline constexpr float NEXT_HEIGHT = 128;
inline constexpr float RING_SIZE = 400;
inline constexpr float RING_RISE = 288;  ///< Above the middle of the screen.

inline std::string Term(const std::string& key) {
    return "Slime creation/" + key;
}

}  // namespace Velmora::CreationLayout
