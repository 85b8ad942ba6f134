#pragma once

#include "bake/slime/Finish.h"

namespace Bake {

/// A slime's look: the maps that are fixed to its mesh, and how it takes the light.
class Slime {
public:
    /// The mesh, in world units.
    static constexpr vec2 EXTENT{15, 20};
    static constexpr ivec2 MAP_SIZE{1152, 1536};
    static constexpr float PIXELS_PER_UNIT = MAP_SIZE.x / EXTENT.x;

    /// Part of the slime at rest, in world units from its centre, y down.
    struct View {
        vec2 centre{0};
        float width;
    };

    explicit Slime(const Recipe& recipe);

    /// Adds the material of that name, and its textures.
    void AddMaterial(Bundle& bundle, const std::string& name) const;

    /// None for an opaque slime.
    const std::optional<vec4>& Backdrop() const { return backdrop; }

    /// The slime alone, tinted as a user's is; see-through if it has a backdrop.
    Image Draw(ivec2 size, const View& view, vec3 tint = vec3(1)) const;

private:
    void PaintFolds(const Recipe& recipe);
    void AddBubbles(const Recipe& recipe);
    void AddBeads(const Recipe& recipe);
    void AddGlitter(const Recipe& recipe);

    int seed;
    Finish finish;
    std::optional<vec4> backdrop;
    float opacity = 1;
    /// Not premultiplied: alpha falls to 0 on what is mixed in.
    Image colours;
    /// The tilt in x and y, the openness to light in z.
    Image details;
};

/// Adds the material of the plane behind a see-through slime.
void AddBackdropMaterial(Bundle& bundle, const std::string& name, vec4 colour);

}  // namespace Bake
