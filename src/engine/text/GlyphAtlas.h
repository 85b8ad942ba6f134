#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// Packs glyphs, each drawn at the very size it is shown at, into one square picture of coverage values.
class GlyphAtlas {
public:
    /// A glyph is kept at this many horizontal positions within a pixel, which keeps small text evenly spaced.
    static constexpr int PHASES = 4;

    struct Entry {
        Rect pixels;  ///< Relative to the pen, y up. Empty for a blank.
        Rect uv;
    };

    /// Rows of the picture, from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    explicit GlyphAtlas(int size);

    /// Adds the glyph if need be. A full atlas starts afresh, in a new generation.
    Entry Get(FontGlyph glyph, float emPixels, int phase);

    /// Entries of earlier generations are void.
    int Generation() const { return generation; }

    int Size() const { return size; }
    /// Bottom row first.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    /// The rows that have changed since the last call.
    Rows TakeChangedRows();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Entry Add(const GlyphCoverage& coverage);
    Shelf* FindShelf(glm::ivec2 room);
    void StartAfresh();

    const int size;
    std::vector<uint8_t> pixels;
    std::vector<Shelf> shelves;
    std::map<std::tuple<const void*, uint32_t, int, int>, Entry> entries;
    Rows changed;
    int generation = 0;
};

}  // namespace Engine
