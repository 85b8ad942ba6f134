#pragma once

#include "bake/paint/Noise.h"
#include "bake/toys/Solid.h"

namespace Bake {

/// A preset of things strewn in or on a slime: flat or solid decorations, or loose balls.
struct Pieces {
    /// The side of each picture, in pixels.
    static constexpr int SIDE = 160;

    struct Kind {
        /// White where `colours` is to tint it.
        Image picture;
        std::vector<vec4> colours;
        /// In world units.
        float size;
        std::optional<Solid> solid;
    };

    explicit Pieces(const Recipe& recipe);

    bool IsSolid() const { return kinds.front().solid.has_value(); }

    /// Draws one piece of a random kind and colour. `unit` is the pixels to a world unit.
    void DrawOne(Image& image, vec2 centre, float unit, Chance& chance) const;

    std::string id;
    /// On the whole slime.
    int count;
    /// How far a piece's size may stray, as a share of it.
    float spread;
    std::vector<Kind> kinds;
};

}  // namespace Bake
