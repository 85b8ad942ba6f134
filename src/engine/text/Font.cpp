/*
 * Finds installed fonts with Fontconfig, and opens and draws them with FreeType. A `Font` keeps a
 * sorted list of candidates, takes the first that opens as its primary face, and goes back to the
 * list only for characters which that face lacks. Faces are shared by all fonts that lead to the
 * same file and index, and so are the size and the glyph slot inside each face. Code that draws
 * must therefore set the size and load the glyph itself, as `Rasterize` does, and copy the result
 * before the next load.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float LINE_HEIGHT = 1.25f;
constexpr int SUBPIXELS = 64;

/// Opens each font file once.
class FaceLibrary {
public:
    FaceLibrary() { FT_Init_FreeType(&library); }
    // This also frees every face that was opened from the library, so the map needs no clean-up of
    // its own.
    ~FaceLibrary() { FT_Done_FreeType(library); }

    /// Null for a font that cannot be read or has no outlines.
    FT_Face Open(FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);

        const char* path = reinterpret_cast<const char*>(file);
        // One file can hold several fonts, hence the index in the key. A failed open stays in the
        // map as null, so the file is not tried again.
        const auto [entry, isNew] = faces.try_emplace({path, index}, nullptr);
        if (isNew && FT_New_Face(library, path, index, &entry->second) != 0) entry->second = nullptr;
        return entry->second && FT_IS_SCALABLE(entry->second) ? entry->second : nullptr;
    }

private:
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces;
};

FaceLibrary& Faces() {
    static FaceLibrary faces;
    return faces;
}

int SystemWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::Medium: return FC_WEIGHT_MEDIUM;
        case FontWeight::Bold: return FC_WEIGHT_BOLD;
        default: return FC_WEIGHT_REGULAR;
    }
}

// Asks the character set in the Fontconfig pattern, so no font file has to be opened to find out.
bool Covers(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

/// The installed fonts, best match first.
struct Font::Candidates {
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set{nullptr, FcFontSetDestroy};

    template <class Test>
    FT_Face First(Test suits) const {
        // The test comes before the opening, so fonts that do not suit are never loaded. One that
        // suits but cannot be opened is passed over for the next.
        for (int i = 0; set && i < set->nfont; ++i) {
            if (!suits(set->fonts[i])) continue;
            if (const FT_Face face = Faces().Open(set->fonts[i])) return face;
        }
        return nullptr;
    }
};

const Font& Font::Named(const std::string& family, FontWeight weight) {
    static std::map<std::pair<std::string, FontWeight>, Font> fonts;
    // A map never moves its elements, so the references handed out stay valid as more fonts are
    // added. The font is built only if the key is new.
    return fonts.try_emplace({family, weight}, family, weight).first->second;
}

Font::Font(const std::string& family, FontWeight weight) : candidates(std::make_unique<Candidates>()) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, SystemWeight(weight));
    // Both substitutions must come before the sort, which expects a pattern completed by the
    // configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultMatch;
    // `FcTrue` leaves out fonts that add no characters to those of the fonts before them, which
    // keeps the fallback search short.
    candidates->set.reset(FcFontSort(nullptr, wanted.get(), FcTrue, nullptr, &result));

    primary = candidates->First([](FcPattern*) { return true; });
    if (!primary) {
        Log::Error("No font can stand in for {}", family);
    } else if (FT_Get_Char_Index(primary, 'H') != 0 && FT_Load_Char(primary, 'H', FT_LOAD_NO_SCALE) == 0) {
        capHeight = float(primary->glyph->metrics.horiBearingY) / float(primary->units_per_EM);
    }
}

Font::~Font() = default;

FontGlyph Font::GlyphFor(char32_t character) const {
    if (!primary) return {};
    // FreeType gives index 0 for a character that the face lacks, and draws that index as the
    // "missing" box.
    if (const uint32_t index = FT_Get_Char_Index(primary, character)) return {primary, index};
    const FT_Face fallback = candidates->First([character](FcPattern* font) { return Covers(font, character); });
    return fallback ? FontGlyph{fallback, FT_Get_Char_Index(fallback, character)} : FontGlyph{primary, 0};
}

float Font::LineHeight() const {
    return LINE_HEIGHT;
}

float Font::Baseline() const {
    // With a capital height of 0.7 this is (1.25 + 0.7) / 2 = 0.975, so capitals reach from 0.275
    // to 0.975 and leave 0.275 both above and below.
    return (LINE_HEIGHT + capHeight) / 2;
}

GlyphCoverage Rasterize(FontGlyph glyph, float emPixels, float shift) {
    const FT_Face face = glyph.face;
    // FreeType takes sizes in 64ths of a point. With no resolution given it assumes 72 dpi, where
    // a point is a pixel, so 12.5 pixels are passed as 800.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(emPixels * SUBPIXELS), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // The outline has to move after loading and before rendering, since a finished bitmap could
    // only move by whole pixels. A shift of 0.25 is 16 units.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * SUBPIXELS), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphCoverage coverage{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    coverage.pixels.resize(size_t(bitmap.width) * bitmap.rows);
    for (size_t row = 0; row < bitmap.rows; ++row) {
        // FreeType's rows may be padded to `pitch` bytes, while `coverage` has none, so rows are
        // copied one by one.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, coverage.pixels.begin() + row * bitmap.width);
    }
    return coverage;
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
/// The font library reads its configuration once and never frees it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

// The leak checker finds this function by its name. The option stops it from listing the
// suppressions that matched.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
