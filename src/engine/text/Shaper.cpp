#include "engine/text/Shaper.h"

#include <fribidi.h>
#include <raqm.h>

#include <span>

namespace Engine {
namespace {

/// Shaping is done once at a size large enough to make rounding harmless; in 64ths of a pixel.
constexpr int EM = 256 * 64;

}  // namespace

bool IsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

std::vector<ShapedGlyph> Shape(std::u32string_view line, const Font& font, bool rightToLeft) {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);

    FT_Face previous = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        const FT_Face face = font.GlyphFor(line[i]).face;
        if (!face) return {};
        if (face != previous) FT_Set_Char_Size(face, 0, EM, 0, 0);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
        previous = face;
    }
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        glyphs.push_back({{glyph.ftface, glyph.index},
                          Vec2(glyph.x_offset, glyph.y_offset) / float(EM),
                          float(glyph.x_advance) / EM,
                          glyph.cluster});
    }
    return glyphs;
}

}  // namespace Engine
