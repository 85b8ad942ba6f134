#include "engine/text/Shaper.h"

#include <fribidi.h>
#include <hb.h>
#include <raqm.h>

#include <algorithm>
#include <span>
#include <string>

namespace Engine {
namespace {

/// Shaping is done once at a size large enough to make rounding harmless; in 64ths of a pixel.
constexpr int EM = 256 * 64;

/// The shaper sets up each run of one direction, script and font afresh, at about a tenth of a millisecond each: a line
/// that changes more often is shaped up to here, and its other characters have no glyphs. Real text changes far less.
constexpr int MOST_RUNS = 256;
/// Marks in a row on one letter, as many as any real text has; each more costs the shaper more than the last.
constexpr int MOST_MARKS = 30;

/// What starts a run when it changes: the font, the direction and the script. Every character that opens or closes an
/// embedding or an isolate is taken as a change.
struct RunKey {
    FT_Face face = nullptr;
    FriBidiCharType direction = FRIBIDI_TYPE_ON;
    hb_script_t script = HB_SCRIPT_COMMON;
    int controls = 0;

    bool operator==(const RunKey&) const = default;
};

/// Carries on the direction and the script of the characters before, where this one has neither.
RunKey KeyOf(char32_t character, FT_Face face, const RunKey& before) {
    RunKey key{face, before.direction, before.script, before.controls};
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    if (FRIBIDI_IS_STRONG(type) || FRIBIDI_IS_NUMBER(type)) key.direction = type;
    if (FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type)) ++key.controls;
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) key.script = script;
    return key;
}

/// The characters of a line that are shaped, each with its place in the line and its font.
struct Shapeable {
    std::vector<uint32_t> characters;
    std::vector<uint32_t> places;
    std::vector<FT_Face> faces;
    size_t length = 0;  ///< Of the line's beginning that they come from.
};

Shapeable Gather(std::u32string_view line, const Font& font) {
    Shapeable kept;
    kept.characters.reserve(line.size());
    kept.places.reserve(line.size());
    kept.faces.reserve(line.size());
    RunKey key;
    int runs = 0;
    int marks = 0;
    for (; kept.length < line.size(); ++kept.length) {
        const char32_t character = line[kept.length];
        marks = fribidi_get_bidi_type(character) == FRIBIDI_TYPE_NSM ? marks + 1 : 0;
        if (marks > MOST_MARKS) continue;
        FT_Face face = font.GlyphFor(character).face;
        if (!face) return {.length = line.size()};  // Nothing can be drawn.
        // A blank between the words of another font comes from that font too, so that they stay one run.
        if (!kept.faces.empty() && face != kept.faces.back() && fribidi_get_bidi_type(character) == FRIBIDI_TYPE_WS &&
            FT_Get_Char_Index(kept.faces.back(), character) != 0) {
            face = kept.faces.back();
        }
        const RunKey next = KeyOf(character, face, key);
        if ((next != key || kept.characters.empty()) && ++runs > MOST_RUNS) break;
        key = next;
        kept.characters.push_back(character);
        kept.places.push_back(uint32_t(kept.length));
        kept.faces.push_back(face);
    }
    return kept;
}

}  // namespace

bool IsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

size_t ShapedLength(std::u32string_view line, const Font& font) {
    return Gather(line, font).length;
}

namespace {

std::vector<ShapedGlyph> ShapeAfresh(std::u32string_view line, const Font& font, bool rightToLeft) {
    const Shapeable kept = Gather(line, font);
    if (kept.characters.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), kept.characters.data(), kept.characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    FT_Face previous = nullptr;
    for (size_t i = 0; i < kept.faces.size(); ++i) {
        if (kept.faces[i] != previous) FT_Set_Char_Size(kept.faces[i], 0, EM, 0, 0);
        raqm_set_freetype_face_range(shaper.get(), kept.faces[i], i, 1);
        previous = kept.faces[i];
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
                          kept.places[glyph.cluster]});
    }
    return glyphs;
}

/// The lines shaped last, since a text is shaped again as it is measured, fitted and drawn, and a list shows the same
/// texts again as it scrolls back.
class Recent {
public:
    const std::vector<ShapedGlyph>* Find(std::u32string_view line, const Font& font, bool rightToLeft) {
        for (Entry& entry : entries) {
            if (entry.font == &font && entry.rightToLeft == rightToLeft && entry.line == line) {
                entry.used = ++clock;
                return &entry.glyphs;
            }
        }
        return nullptr;
    }

    void Keep(std::u32string_view line, const Font& font, bool rightToLeft, const std::vector<ShapedGlyph>& glyphs) {
        if (line.size() > LONGEST_KEPT) return;
        Entry& entry =
            entries.size() < KEPT ? entries.emplace_back() : *std::ranges::min_element(entries, {}, &Entry::used);
        entry = {std::u32string(line), &font, rightToLeft, ++clock, glyphs};
    }

private:
    static constexpr size_t KEPT = 64;
    /// Longer lines are shaped each time, which keeps what is kept to a few megabytes.
    static constexpr size_t LONGEST_KEPT = 1024;

    struct Entry {
        std::u32string line;
        const Font* font = nullptr;
        bool rightToLeft = false;
        uint64_t used = 0;
        std::vector<ShapedGlyph> glyphs;
    };

    std::vector<Entry> entries;
    uint64_t clock = 0;
};

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view line, const Font& font, bool rightToLeft) {
    static Recent recent;
    if (const std::vector<ShapedGlyph>* kept = recent.Find(line, font, rightToLeft)) return *kept;
    std::vector<ShapedGlyph> glyphs = ShapeAfresh(line, font, rightToLeft);
    recent.Keep(line, font, rightToLeft, glyphs);
    return glyphs;
}

}  // namespace Engine
