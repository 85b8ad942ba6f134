/*
 * Caches drawn glyphs in one picture, packed side by side on horizontal shelves. `Get` answers
 * from the map or draws the glyph and has `Add` place it. When no shelf has room, everything is
 * wiped and the generation goes up, so whoever holds entries must compare `Generation` and get
 * them again.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Clear pixels round each glyph, so that scaled text neither bleeds nor loses its soft edge.
constexpr int MARGIN = 1;
constexpr int SHELF_STEP = 8;
constexpr float SIZE_STEPS_PER_PIXEL = 8;

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size(size), pixels(size_t(size) * size), changed{0, size} {}

GlyphAtlas::Entry GlyphAtlas::Get(FontGlyph glyph, float emPixels, int phase) {
    // Sizes are rounded to eighths of a pixel, and the glyph is drawn at the rounded size: 12.3
    // becomes step 98, which is 12.25.
    const int sizeStep = int(std::lround(emPixels * SIZE_STEPS_PER_PIXEL));
    const decltype(entries)::key_type key(glyph.face, glyph.index, sizeStep, phase);
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const Entry entry = Add(Rasterize(glyph, float(sizeStep) / SIZE_STEPS_PER_PIXEL, float(phase) / PHASES));
    // Stored only after `Add`, which may have cleared the map.
    return entries[key] = entry;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    // The range left behind is empty, yet the minimum and maximum in `Add` turn it into just the
    // rows written next.
    return std::exchange(changed, {size, 0});
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphCoverage& coverage) {
    const glm::ivec2 room = coverage.size + 2 * MARGIN;
    // The spare step guarantees that the height still fits once rounded up, so the search after
    // `StartAfresh` cannot fail.
    if (coverage.pixels.empty() || std::max(room.x, room.y) > size - SHELF_STEP) return {};
    Shelf* shelf = FindShelf(room);
    if (!shelf) {
        StartAfresh();
        shelf = FindShelf(room);
    }
    const glm::ivec2 corner(std::exchange(shelf->usedWidth, shelf->usedWidth + room.x), shelf->y);

    for (int row = 0; row < coverage.size.y; ++row) {
        // Turns the glyph over, as coverage starts with the top row and the picture with the
        // bottom one.
        const int y = corner.y + MARGIN + coverage.size.y - 1 - row;
        std::copy_n(&coverage.pixels[row * coverage.size.x], coverage.size.x, &pixels[y * size + corner.x + MARGIN]);
    }
    changed = {std::min(changed.first, corner.y), std::max(changed.end, corner.y + room.y)};

    const Vec2 bottomLeft(coverage.topLeft.x - MARGIN, coverage.topLeft.y - coverage.size.y - MARGIN);
    return {{bottomLeft, room}, {Vec2(corner) / float(size), Vec2(room) / float(size)}};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(glm::ivec2 room) {
    // Rounds up to whole steps: 13 becomes 16. Glyphs of similar height thus share a shelf.
    const int height = (room.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.usedWidth + room.x <= size) return &shelf;
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    return y + height <= size ? &shelves.emplace_back(y, height) : nullptr;
}

void GlyphAtlas::StartAfresh() {
    std::ranges::fill(pixels, 0);
    shelves.clear();
    entries.clear();
    changed = {0, size};
    ++generation;
}

}  // namespace Engine
