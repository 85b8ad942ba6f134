/*
 * Reads a preset of strewn pieces, then stamps one random piece at a time onto an image. Flat
 * kinds are painted once, in the constructor, and only scaled, turned and tinted after that.
 */
#include "bake/toys/Pieces.h"

#include "bake/paint/Brush.h"
#include "bake/paint/Painter.h"

namespace Bake {

Pieces::Pieces(const Recipe& recipe)
    : id(recipe.Name()), count(recipe["count"].Integer({1, 400})), spread(recipe["spread"].Number({0, 0.9f}, 0.2f)) {
    for (const Recipe& kind : recipe["kinds"].SomeItems()) {
        const float size = kind["size"].Number({0.05f, 5});
        if (kind["solid"]) {
            const Solid solid(kind["solid"]);
            kinds.push_back({solid.Draw(vec4(1), SIDE), solid.Colours(), size, solid});
        } else {
            kinds.push_back({Paint(kind["picture"], ivec2(SIDE)), kind["colours"].Colours("#ffffff"), size});
        }
        // `IsSolid` looks at the first kind, so each later one is held to it; the first is
        // compared with itself and passes.
        if (kinds.back().solid.has_value() != IsSolid()) kind.Fail("kinds that are all flat or all solid");
    }
}

void Pieces::DrawOne(Image& image, vec2 centre, float unit, Chance& chance) const {
    const Kind& kind = chance.Pick(kinds);
    const vec4 colour = chance.Pick(kind.colours);
    // A size of 0.5 at 100 pixels to a unit, with a spread of 0.2, comes out between 40 and 60
    // pixels wide.
    const float width = kind.size * unit * chance.Between(1 - spread, 1 + spread);
    if (kind.solid) {
        // Drawn afresh for its colour and width, and not turned, since turning the picture would
        // turn its highlights too.
        Stamp(image, kind.solid->Draw(colour, static_cast<int>(width) + 1), {centre, width});
    } else {
        Stamp(image, kind.picture, {centre, width, chance.Between(0, TURN), Premultiplied(colour)});
    }
}

}  // namespace Bake
