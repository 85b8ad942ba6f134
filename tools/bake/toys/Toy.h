#pragma once

#include "bake/slime/Slime.h"
#include "bake/toys/Pieces.h"

namespace Bake {

/// What a trigger looks like: a picture, or a slime with what lies in and on it.
struct Toy {
    static constexpr ivec2 PICTURE_SIZE{1440, 1920};

    explicit Toy(const Recipe& trigger);

    /// The part of the toy that its recipe's "icon" frames, `zoom` times closer.
    Image DrawIcon(ivec2 size, float zoom = 1) const;
    /// What the widest screen shows.
    Image DrawWhole(ivec2 size) const;

    std::optional<Slime> slime;
    std::vector<Pieces> decorations;
    std::vector<Pieces> balls;
    Image picture;

private:
    /// `centre` and `width` are shares of the whole toy.
    Image Draw(ivec2 size, vec2 centre, float width) const;

    /// The picture with its effect at work.
    Image dressedPicture;
    vec2 iconCentre;
    float iconWidth;
};

}  // namespace Bake
