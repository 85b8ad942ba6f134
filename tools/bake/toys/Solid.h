#pragma once

#include "bake/core/Product.h"
#include "bake/paint/Image.h"

namespace Bake {

/// A small convex thing, one unit across, in one or more colours: a ball, a bead, a gem.
class Solid {
public:
    explicit Solid(const Recipe& recipe);

    const std::vector<vec4>& Colours() const { return colours; }

    void AddMesh(Bundle& bundle, const std::string& name) const;
    /// Adds a material for each colour, and returns their names.
    std::vector<std::string> AddMaterials(Bundle& bundle, const std::string& name) const;

    /// As the app draws it, seen from above.
    Image Draw(vec4 colour, int side) const;

private:
    struct Corner {
        vec3 position;
        vec3 normal;
    };

    /// `outline` runs from the top to the bottom, as radius and height.
    void Lathe(const std::vector<vec2>& outline, int sides, bool isFaceted);
    Image LitSphere(vec4 colour) const;

    Recipe finish;
    std::vector<vec4> colours;
    std::vector<Corner> corners;
    /// Clockwise from outside.
    std::vector<ivec3> triangles;
};

}  // namespace Bake
