#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct FT_FaceRec_;

namespace Engine {

/// One shape of one font file.
struct FontGlyph {
    FT_FaceRec_* face = nullptr;
    uint32_t index = 0;

    bool operator==(const FontGlyph&) const = default;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< From the pen's place on the baseline, y up.
    std::vector<uint8_t> pixels;
};

enum class FontWeight { Regular, Medium, Bold };

/// An installed font family, backed by the system's other fonts for the characters that it lacks.
/// Fonts live for the whole run. Main thread.
class Font {
public:
    static const Font& Named(const std::string& family, FontWeight weight = FontWeight::Regular);

    Font(const std::string& family, FontWeight weight);
    ~Font();

    /// The character in the first font that has it, or else this font's "missing" box.
    FontGlyph GlyphFor(char32_t character) const;

    /// Both in ems.
    float LineHeight() const;
    /// From the top of a line to its baseline, which is set so that capitals sit in the middle of the line.
    float Baseline() const;

private:
    struct Candidates;
    std::unique_ptr<Candidates> candidates;
    FT_FaceRec_* primary = nullptr;
    float capHeight = 0.7f;
};

/// Draws a glyph `emPixels` high, moved right by `shift`, a fraction of a pixel.
GlyphCoverage Rasterize(FontGlyph glyph, float emPixels, float shift);

}  // namespace Engine
