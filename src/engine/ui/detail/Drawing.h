#pragma once

#include <array>
#include <span>

#include "engine/text/Font.h"
#include "engine/ui/geometry/UiMesh.h"

namespace Engine {

class Material;
class Texture;
class UiResources;

/// What triangles are drawn with. Those with equal brushes can share a draw call.
struct Brush {
    const Texture* texture = nullptr;    ///< Null for plain colour.
    const Material* material = nullptr;  ///< Null for the toolkit's own.
    bool opaque = false;

    bool operator==(const Brush&) const = default;
};

/// The geometry of one graphic in its own space, as layers from back to front.
class Drawing {
public:
    enum class Role {
        Body,        ///< Takes the graphic's colour.
        OpaqueRect,  ///< A body that fills the whole rectangle and lets nothing through.
        Trim,        ///< Takes only the graphic's alpha.
        Underside,   ///< Trim that the body hides unless it is see-through.
    };

    struct Layer {
        Brush brush;
        Role role = Role::Body;
        UiMesh mesh;
    };

    /// Empties it, keeping its memory.
    void Begin(UiResources& resources, float pixelSize);
    /// Different after every `Begin` of any drawing.
    uint64_t Stamp() const { return stamp; }
    bool IsBuiltFor(const UiResources& resources, float pixelSize) const;

    /// The size of a screen pixel in canvas units.
    float Pixel() const { return pixel; }
    /// The mesh of a new layer; valid until the drawing is built again.
    UiMesh& AddLayer(Brush brush, Role role = Role::Body);
    /// A layer whose texels are laid exactly on the screen's pixels.
    UiMesh& AddGlyphLayer(Role role = Role::Body);
    void AddGlyph(UiMesh& mesh, FontGlyph glyph, float emSize, Vec2 pen, Color color = WHITE) const;

    std::span<const Layer> Layers() const { return {layers.data(), layerCount}; }

private:
    uint64_t stamp = 0;
    static constexpr size_t MAX_LAYERS = 4;

    std::array<Layer, MAX_LAYERS> layers;
    size_t layerCount = 0;
    UiResources* resources = nullptr;
    float pixel = 0;
    int atlasGeneration = 0;
};

}  // namespace Engine
