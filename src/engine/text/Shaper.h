#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// Lengths are in ems.
struct ShapedGlyph {
    FontGlyph glyph;
    Vec2 offset{0};
    float advance = 0;
    uint32_t character = 0;  ///< The index of the first character that it stands for.
};

/// Whether the first letter that has a direction reads from right to left.
bool IsRightToLeft(std::u32string_view paragraph);

/// The glyphs of one line as they stand from left to right: kerned, joined, reordered, each from a font that has it.
std::vector<ShapedGlyph> Shape(std::u32string_view line, const Font& font, bool rightToLeft);

}  // namespace Engine
