/*
 * Pictures a trigger, either by cropping a painted picture or by stacking layers: backdrop,
 * decorations, slime, the shadow of the balls, and the balls. The constructor settles which, as
 * `slime` stays empty when the recipe has a "picture", and `Draw` goes by that. `DrawIcon` and
 * `DrawWhole` only choose a centre and a width for `Draw`. The "toy" painter at the end offers
 * both to recipes.
 */
#include "bake/toys/Toy.h"

#include "bake/paint/Brush.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// The share of the mesh that the widest screen shows.
constexpr float SLIME_IN_VIEW = 0.85f;

/// As thickly as they lie on the whole slime, but kept apart, which reads better in a small picture.
Image Strewn(const std::vector<Pieces>& presets, ivec2 size, float viewWidth) {
    const float unit = size.x / viewWidth;
    // The area in view over the area of the slime. At 100 pixels to a unit, 640 by 384 pixels
    // cover 24.576 square units.
    const float share = size.x * size.y / (unit * unit * Slime::EXTENT.x * Slime::EXTENT.y);
    std::vector<const Pieces*> lots;
    // Each preset is entered once for each of its pieces, which weights the draw: with counts of
    // 30 and 10, the first is picked three times in four.
    for (const Pieces& pieces : presets) lots.insert(lots.end(), pieces.count, &pieces);

    Image image(size);
    // Must come before the spacing below, which divides by the count.
    if (lots.empty()) return image;
    Chance chance(lots.size());
    const float count = lots.size() * share * 1.3f;
    // The spacing is 0.72 of the side of the square that each piece would have to itself: 400
    // pieces on 200 by 200 pixels have 10 pixels each, and so keep 7.2 apart.
    for (const vec2 centre : Scatter(chance, size, count, 0.72f * std::sqrt(size.x * size.y / count))) {
        chance.Pick(lots)->DrawOne(image, centre, unit, chance);
    }
    return image;
}

}  // namespace

Toy::Toy(const Recipe& trigger) {
    const Recipe icon = trigger["icon"];
    iconCentre = icon["centre"].Pair(FRACTION, vec2(0.5f));
    iconWidth = icon["width"].Number({0.1f, 1}, 0.8f);
    if (trigger["picture"]) {
        // `picture` stays plain for the game, while icons and previews are cropped from
        // `dressedPicture`, which may gain an effect.
        dressedPicture = picture = Paint(trigger["picture"], PICTURE_SIZE);
        if (icon["effect"]) Overlay(dressedPicture, Paint(icon["effect"], PICTURE_SIZE));
        return;
    }
    slime.emplace(trigger["slime"]);
    for (const Recipe& preset : trigger["decorations"].Items()) decorations.emplace_back(preset);
    for (const Recipe& preset : trigger["balls"].Items()) {
        balls.emplace_back(preset);
        preset.AllowUnreadKeys();
    }
    if (!decorations.empty() && !slime->Backdrop()) {
        trigger["slime"]["seeThrough"].Fail("a backdrop, since decorations hang below the surface");
    }
}

Image Toy::DrawIcon(ivec2 size, float zoom) const {
    return Draw(size, iconCentre, iconWidth / zoom);
}

Image Toy::DrawWhole(ivec2 size) const {
    return Draw(size, vec2(0.5f), slime ? SLIME_IN_VIEW : 1);
}

Image Toy::Draw(ivec2 size, vec2 centre, float width) const {
    if (!slime) {
        // The height follows from the shape of `size`: a width of 0.8 for 640 by 384 pixels crops
        // 1152 by 691.2 from the picture.
        const vec2 extent = vec2(size) * (width * PICTURE_SIZE.x / size.x);
        return Cropped(dressedPicture, centre * vec2(PICTURE_SIZE) - extent / 2.0f, extent, size);
    }
    const Slime::View view{(centre - 0.5f) * Slime::EXTENT, width * Slime::EXTENT.x};
    // White stands in for a missing backdrop; the constructor has then already refused any
    // decorations.
    Image image(size, slime->Backdrop().value_or(vec4(1)));
    Overlay(image, Strewn(decorations, size, view.width));
    Overlay(image, slime->Draw(size, view));

    const float unit = size.x / view.width;
    const Image loose = Strewn(balls, size, view.width);
    // Lengths are in world units times `unit`, so the shadow keeps its proportions at any image
    // size or zoom.
    CastShadow(image, loose, vec2(0.12f, 0.18f) * unit, 0.14f * unit, 0.45f);
    Overlay(image, loose);
    return image;
}

namespace {

/// A trigger's icon at any size, or the whole toy.
Image PaintToy(const Recipe& recipe, ivec2 size) {
    const Toy toy(recipe["trigger"]);
    if (recipe["trigger"].IsText()) recipe["trigger"].AllowUnreadKeys();
    return recipe["whole"].Flag() ? toy.DrawWhole(size) : toy.DrawIcon(size, recipe["zoom"].Number({0.5f, 8}, 1));
}

const Painter TOY{"toy", PaintToy};

}  // namespace
}  // namespace Bake
