/*
 * Collects one graphic's geometry into reused layers. Begin has to come first, since it supplies
 * the resources and pixel size that the glyph calls read; IsBuiltFor then tells whether the result
 * still fits them.
 */
#include "engine/ui/detail/Drawing.h"

#include <cmath>

#include "engine/ui/detail/UiResources.h"

namespace Engine {
namespace {

/// Larger glyphs are placed on whole pixels, which nobody can see and which saves room in the atlas.
constexpr float MAX_PHASED_PIXELS = 48;

}  // namespace

void Drawing::Begin(UiResources& shared, float pixelSize) {
    static uint64_t stamps = 0;
    stamp = ++stamps;
    resources = &shared;
    pixel = pixelSize;
    // Noted before any glyph is fetched, so a generation change while building also makes
    // IsBuiltFor false.
    atlasGeneration = shared.AtlasGeneration();
    layerCount = 0;
}

bool Drawing::IsBuiltFor(const UiResources& shared, float pixelSize) const {
    return pixel == pixelSize && atlasGeneration == shared.AtlasGeneration();
}

UiMesh& Drawing::AddLayer(Brush brush, Role role) {
    // A fifth layer makes at() throw.
    Layer& layer = layers.at(layerCount++);
    layer.brush = brush;
    layer.role = role;
    layer.mesh.Clear();
    return layer.mesh;
}

UiMesh& Drawing::AddGlyphLayer(Role role) {
    return AddLayer({&resources->AtlasTexture()}, role);
}

void Drawing::AddGlyph(UiMesh& mesh, FontGlyph glyph, float emSize, Vec2 pen, Color color) const {
    const float emPixels = emSize / pixel;
    const float phases = emPixels > MAX_PHASED_PIXELS ? 1 : GlyphAtlas::PHASES;
    // With four phases, say, a pen at pixel 10.3 snaps to 10.25: the quad starts from pixel 10 and
    // the glyph's image carries the quarter.
    const float x = std::round(pen.x / pixel * phases) / phases;
    const Vec2 origin(std::floor(x), std::round(pen.y / pixel));

    const auto entry = resources->Atlas().Get(glyph, emPixels, int((x - origin.x) * GlyphAtlas::PHASES));
    if (entry.pixels.size.x == 0) return;
    mesh.AddRect({(origin + entry.pixels.min) * pixel, entry.pixels.size * pixel}, entry.uv, color);
}

}  // namespace Engine
