#pragma once

#include "bake/core/Recipe.h"
#include "bake/paint/Image.h"

namespace Bake {

/// Bends the plane as stirring would. Positions are in world units from the slime's centre, y down.
class Stir {
public:
    Stir(const Recipe& recipe, int seed);

    /// Where the slime that now lies at a point came from.
    vec2 Origin(vec2 at) const;

private:
    struct Move {
        vec2 centre;
        float radius;
        float radians;
        vec2 pull;
    };

    int seed;
    float wander;
    float wanderSize;
    std::vector<Move> moves;
};

/// A layout of folds or of colours, before it is stirred.
class Pattern {
public:
    struct Value {
        /// Whole at each crease.
        float phase;
        /// The place on a looped colour ramp.
        float tone;
    };

    Pattern(const Recipe& recipe, int seed);

    Value At(vec2 at) const;
    /// The width of one fold or tile, in world units.
    float Size() const { return size; }
    /// Tiles have creases of their own making, which must not be evened out or faded.
    bool IsTiled() const { return shape >= Shape::Pillows; }

private:
    enum class Shape { Stripes, Clouds, Rings, Spiral, Pillows, Facets, Pentagons };

    vec2 Mirrored(vec2 at) const;

    int seed;
    Shape shape;
    float size;
    vec2 heading;
    vec2 centre;
    int mirrors;
};

}  // namespace Bake
