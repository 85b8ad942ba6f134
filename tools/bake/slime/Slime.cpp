/*
 * Builds a slime as two maps and draws from them. `colours` holds the dye, with alpha lowered
 * where something is mixed in; `details` holds the tilt of the surface and its openness.
 * PaintFolds creates both maps, then bubbles, beads and glitter are worked into them in turn.
 * AddMaterial encodes the maps for the shader, while Draw lights the same maps on the CPU through
 * Finish.
 */
#include "bake/slime/Slime.h"

#include "bake/paint/Encode.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/paint/Textures.h"
#include "bake/slime/Pattern.h"

namespace Bake {
namespace {

constexpr float UNIT = Slime::PIXELS_PER_UNIT;
constexpr vec2 MAP_EXTENT = Slime::MAP_SIZE;

// World units have their origin at the middle of the map. Draw applies the inverse to find its
// texels.
vec2 InUnits(vec2 pixel) {
    return pixel / UNIT - Slime::EXTENT / 2.0f;
}

/// The radii of things mixed in, in pixels.
vec2 RadiiOf(const Recipe& recipe, vec2 fallback) {
    // Recipes and fallbacks give diameters in world units, hence the half.
    return recipe["size"].Pair({0.01f, 3}, fallback) * UNIT / 2.0f;
}

/// The rise and fall of the surface, apart from what is mixed in.
struct Relief {
    /// In pixels.
    Plane heights{Slime::MAP_SIZE};
    Plane openness{Slime::MAP_SIZE, 1};
};

Relief Fold(const Recipe& recipe, const Pattern& pattern, const Plane& phases, int seed) {
    const float depth = recipe["depth"].Number({0, 4}, 1) * 0.17f * pattern.Size() * UNIT;
    const float softness = recipe["softness"].Number({0.01f, 2}, 0.12f);
    const float crease = recipe["crease"].Number(FRACTION, 0.4f);
    const float swell = recipe["swell"].Number({0, 3}, 1) * 0.42f * UNIT;

    // Where stirring has crowded the folds they are made lower, or they would all be walls.
    const auto crowdingAt = [&](vec2 at) { return min(length(Slope(phases, at)) * UNIT * pattern.Size(), 6.0f); };
    // Unstirred stripes have a crowding of 1. At the limit of 6 the lowering in the loop below is
    // 4.25, so folds keep less than a quarter of their depth. Blurring makes the height change
    // gradually from one fold to the next.
    const Plane crowding = Blurred(Plane::Of(phases.size, crowdingAt), 0.3f * UNIT);

    Relief relief;
    relief.heights.Each([&](vec2 at, float& height) {
        const vec2 place = InUnits(at);
        // Where this noise is high, folds are rounder and their creases paler, so the pattern
        // seems to melt in patches.
        const float melt = pattern.IsTiled() ? 0 : smoothstep(-0.1f, 0.9f, Noise(place / 4.5f, seed + 3));
        const float rounding = softness + 0.6f * melt;
        const float wave = std::sin(PI * phases[at]);
        // A rounded form of |sin|, with its lowest point kept at 0 by the subtraction. With a
        // rounding of 0.12 it runs from 0 in the crease to 0.89 on the crest.
        const float profile = std::sqrt(wave * wave + rounding * rounding) - rounding;
        const float lowering = pattern.IsTiled() ? 1 : 0.35f + 0.65f * crowding[at];
        height = depth * (profile - 0.5f) / lowering + swell * Noise(place / 3.1f + 0.5f, seed + 5);
        // With `crease` at 0.4 and no melt, openness is 0.6 at the bottom of a crease and climbs
        // back to nearly 1 on the crest.
        relief.openness[at] = 1 - crease * (1 - 0.8f * melt) * std::exp(-4.5f * profile);
    });
    return relief;
}

/// Fine lines along the folds, as in pulled taffy or spread butter.
void AddStreaks(Relief& relief, const Recipe& recipe, const Plane& phases, int seed) {
    const float depth = recipe["depth"].Number({0, 4}, 1) * 0.02f * UNIT;
    const float perFold = recipe["perFold"].Number({1, 60}, 8);
    relief.heights.Each([&](vec2 at, float& height) {
        const vec2 place = InUnits(at);
        // Where the folds are crowded the streaks would be finer than the pixels, so they are made
        // shallower there. At a slope of 0.05 per pixel and 8 streaks per fold, the depth is
        // divided by 3.4.
        const float blur = 1 + 6 * length(Slope(phases, at)) * perFold;
        height += depth / blur * Fractal({phases[at] * perFold, 0.8f * Noise(place / 5.0f, seed + 9)}, seed + 11, 2);
    });
}

/// Round puffs with smaller and smaller ones on them, for whipped and cloudy slimes.
void AddFluff(Relief& relief, const Recipe& recipe, int seed) {
    constexpr float SMALLEST_RADIUS = 3;
    const float largest = recipe["size"].Number({0.1f, 6}, 1) * UNIT / 2;
    float depth = recipe["depth"].Number({0, 4}, 1) * 0.5f;
    Chance chance(seed + 13);
    // Starting from a radius of 100 pixels the layers are 100, 42, 17.6, 7.4 and 3.1, each with
    // 0.55 of the depth factor of the one before.
    for (float radius = largest; radius > SMALLEST_RADIUS; radius *= 0.42f, depth *= 0.55f) {
        Plane puffs(Slime::MAP_SIZE, -radius);
        for (const vec2 centre :
             Scatter(chance, MAP_EXTENT, MAP_EXTENT.x * MAP_EXTENT.y / (radius * radius), radius * 1.1f)) {
            const float top = chance.Between(0, 0.7f) * radius;
            puffs.EachNear(centre, radius * 1.7f, [&](vec2 at, float& height) {
                // Taking the higher puff, not the sum, makes neighbours meet in a crease. At 1.7
                // radii even the tallest dome is down to -1.32 radii, below the plane's floor of
                // -1, so the cut-off leaves no step.
                height = max(height, top - 0.7f * dot(at - centre, at - centre) / radius);
            });
        }
        puffs = Blurred(puffs, 1 + radius * 0.045f);
        const Plane surroundings = Blurred(puffs, radius * 0.4f);
        relief.heights.Each([&](vec2 at, float& height) {
            height += depth * puffs[at];
            // Only points lower than their blurred surroundings lose openness, which darkens the
            // gaps between puffs and spares their tops.
            relief.openness[at] *= 1 - 1.2f * depth * max(surroundings[at] - puffs[at], 0.0f) / radius;
        });
    }
}

}  // namespace

Slime::Slime(const Recipe& recipe) : seed(SeedOf(recipe)), finish(recipe["finish"]) {
    // The backdrop is set only for a see-through slime, and its presence later chooses the blend
    // mode in AddMaterial.
    if (const Recipe clear = recipe["seeThrough"]) {
        backdrop = clear["backdrop"].Colour();
        opacity = clear["opacity"].Number(FRACTION, 0.33f);
    }
    // This replaces both maps entirely, so it must come before anything is mixed in. The later
    // steps change what they find, so glitter lies over beads, and beads over bubbles.
    PaintFolds(recipe);
    if (recipe["bubbles"]) AddBubbles(recipe["bubbles"]);
    if (recipe["beads"]) AddBeads(recipe["beads"]);
    for (const Recipe& glitter : recipe["glitter"].Items()) AddGlitter(glitter);
}

void Slime::PaintFolds(const Recipe& recipe) {
    const Stir stir(recipe["stir"], seed);
    const Pattern folds(recipe["folds"], seed);
    // Without a dye of its own, the colour uses the folds' recipe and seed, so colours follow the
    // folds exactly. A separate dye still goes through the same stirring.
    const Recipe dyeRecipe = recipe["dye"] ? recipe["dye"] : recipe["folds"];
    const Pattern dye(dyeRecipe, seed);
    const float span = dyeRecipe["span"].Number({0.01f, 100}, 1);
    const float marbling = dyeRecipe["marbling"].Number({0, 2}, 0);
    const std::vector<vec4> ramp = recipe["colours"].Colours();

    Plane phases(MAP_SIZE);
    colours = Image::Of(MAP_SIZE, [&](vec2 at) {
        const vec2 origin = stir.Origin(InUnits(at));
        const Pattern::Value fold = folds.At(origin);
        // Filled in passing while the colours are painted; Fold and AddStreaks depend on it.
        phases[at] = fold.phase;
        // The noise changes quickly from fold to fold and slowly along x, so veins are drawn out
        // along the folds.
        const float veins = marbling > 0 ? marbling * Fractal({fold.phase * 2.5f, origin.x * 0.12f}, seed + 17, 3) : 0;
        return Opaque(LoopedRamp(ramp, dye.At(origin).tone / span + veins));
    });
    colours = Blurred(colours, 0.8f);

    Relief relief = Fold(recipe["folds"], folds, phases, seed);
    if (recipe["streaks"]) AddStreaks(relief, recipe["streaks"], phases, seed);
    if (recipe["fluff"]) AddFluff(relief, recipe["fluff"], seed);
    const Plane heights = Blurred(relief.heights, 1.2f);
    // Tilt goes in x and y, openness in z. The heights are blurred a little first, so that
    // single-pixel steps don't show up as glints.
    details = Image::Of(MAP_SIZE, [&](vec2 at) { return vec4(TiltOf(Slope(heights, at)), relief.openness[at], 1); });
}

void Slime::AddBubbles(const Recipe& recipe) {
    const int count = recipe["count"].Integer({1, 20000});
    const vec2 radii = RadiiOf(recipe, {0.1f, 0.3f});
    Chance chance(seed + 19);
    for (const vec2 centre : Scatter(chance, MAP_EXTENT, count, radii.x + radii.y)) {
        const float radius = chance.MostlySmall(radii.x, radii.y);
        details.EachNear(centre, radius * 1.4f, [&](vec2 at, vec4& detail) {
            // Measured in radii from the centre, with y flipped because tilts point up while map
            // rows run down.
            const vec2 offset = (at - centre) / radius * vec2(1, -1);
            const float out = length(offset);
            const float dome = 1 - smoothstep(0.85f, 1.12f, out);
            // The bubble leans outwards more and more towards its rim, and keeps 0.3 of the tilt
            // beneath it so that it still follows the fold.
            const vec2 tilt = mix(vec2(detail), vec2(detail) * 0.3f + offset * 0.8f, dome);
            // Openness dips in a narrow ring around the rim, which outlines the bubble.
            detail = vec4(tilt, detail.z * (1 - 0.2f * Bell(out - 1, 0.16f)), 1);
            colours[at] = Opaque(Screen(colours[at], vec3(colours[at]) * 0.3f * dome));
        });
    }
}

void Slime::AddBeads(const Recipe& recipe) {
    const int count = recipe["count"].Integer({1, 40000});
    const vec2 radii = RadiiOf(recipe, {0.25f, 0.35f});
    const std::vector<vec4> palette = recipe["colours"].Colours();
    Chance chance(seed + 23);
    for (const vec2 centre : Scatter(chance, MAP_EXTENT, count, radii.x * 1.7f)) {
        // How deep the bead sits: a sunken one looks smaller, flatter and more covered by slime.
        const float sunk = chance.MostlySmall(0, 0.8f, 2);
        const float radius = chance.Between(radii.x, radii.y) * (1 - 0.3f * sunk);
        // Zero alpha marks the colour as mixed in, which Finish::Light reads as 1 minus alpha.
        // Blending it into the map moves the alpha by the same share as the colour.
        const vec4 colour(vec3(chance.Pick(palette)), 0);
        details.EachNear(centre, radius * 1.6f, [&](vec2 at, vec4& detail) {
            const vec2 offset = (at - centre) / radius * vec2(1, -1);
            const float out = length(offset);
            // The distance to the rim in pixels, so the edge is smoothed over about the same width
            // for beads of every size.
            const float inside = Coverage((1 - out) * radius);
            // The share of slime over the bead, from `sunk` in its middle to 0.8 at its rim. A
            // bead with `sunk` at 0.5 shows half its own colour in the middle and a fifth at the
            // rim.
            const float film = mix(sunk, 0.8f, smoothstep(0.55f, 1.0f, out));
            // A soft shadow, shifted down and to the right, away from the main lamp. It is laid
            // before the bead, whose own openness of 1 then covers it inside the rim.
            detail.z *= 1 - 0.25f * (1 - smoothstep(0.8f, 1.3f, distance(offset, vec2(0.15f, -0.2f))));
            detail = mix(detail, vec4(vec2(detail) * 0.3f + offset * (0.78f - 0.3f * sunk), 1, 1), inside);
            colours[at] = mix(colours[at], colour, inside * (1 - film));
        });
    }
}

void Slime::AddGlitter(const Recipe& recipe) {
    const int count = recipe["count"].Integer({1, 200000});
    const vec2 radii = RadiiOf(recipe, {0.025f, 0.07f});
    const std::vector<vec4> palette = recipe["colours"].Colours("#ffffff");
    // The count is part of the seed, so glitters with different counts are scattered differently.
    Chance chance(seed + count);
    for (int flake = 0; flake < count; ++flake) {
        const vec2 centre = chance.Within(vec2(0), MAP_EXTENT);
        const float radius = chance.MostlySmall(radii.x, radii.y);
        const float nearness = chance.Between(0.35f, 1);
        const vec2 tilt = chance.Within(vec2(-0.35f), vec2(0.35f));
        const vec4 colour(vec3(chance.Pick(palette)), 0);
        // Each flake lies its own way, so each catches the light at its own moment as the slime moves.
        details.EachNear(centre, radius + 1, [&](vec2 at, vec4& detail) {
            const float inside = Coverage(radius - distance(at, centre));
            // Added to the tilt already there, so a flake still leans with the fold it lies on.
            detail += vec4(tilt * inside, 0, 0);
            colours[at] = mix(colours[at], colour, inside * nearness);
        });
    }
}

void Slime::AddMaterial(Bundle& bundle, const std::string& name) const {
    // Stores the bytes and adds a texture that refers to them. The name returned is the file's
    // without its extension, for the material to point at.
    const auto addMap = [&](const std::string& file, std::string bytes, Json fields = Json::object()) {
        const std::string texture = file.substr(0, file.rfind('.'));
        fields.update({{"type", "Texture"}, {"file", file}, {"wrap", "clamp"}, {"mipmaps", false}});
        bundle.files[file] = std::move(bytes);
        bundle.Add(texture, fields);
        return texture;
    };

    Json colourFields = Json::object();
    // JPEG has no alpha, so the mixed-in amounts go to a PNG of their own, and only when some
    // pixel has any.
    if (std::ranges::any_of(colours.cells, [](vec4 colour) { return colour.a < 0.99f; })) {
        colourFields["alphaFile"] = name + "_mixed_in.png";
        bundle.files[name + "_mixed_in.png"] = EncodeAlphaPng(colours);
    }
    Image packed = details;
    // Tilts run from -1 to 1 and are moved into 0 to 1 for the file, so -0.5 is stored as 0.25.
    // Openness is stored as it is.
    for (vec4& detail : packed.cells) detail = vec4(vec2(detail) * 0.5f + 0.5f, detail.z, 1);

    Json values = finish.MaterialValues();
    values.update({{"_Color", {1, 1, 1, opacity}},
                   {"_EmissionColor", {0, 0, 0, 0}},
                   {"_Backdrop", ToJson(backdrop.value_or(vec4(1)))},
                   {"_MainTex_ST", {2, 2, 0, 0}}});
    const Json textures{{"_MainTex", addMap(name + "_colour.jpg", EncodeJpeg(colours), colourFields)},
                        {"_DetailTex", addMap(name + "_detail.jpg", EncodeJpeg(packed, Channels::Data))},
                        {"_ProbeTex", addMap(name + "_probe.png", EncodePng(finish.Probe()))}};
    bundle.Add(name, {{"type", "Material"},
                      {"shader", "slime"},
                      {"blend", backdrop ? "alpha" : "opaque"},
                      {"textures", textures},
                      {"values", values}});
}

Image Slime::Draw(ivec2 size, const View& view, vec3 tint) const {
    // Drawn at twice the size and then shrunk, which smooths edges and small glints.
    const ivec2 fine = size * 2;
    // The tint colours the backdrop in full, even where the slime itself takes less of it.
    const vec3 behind = vec3(backdrop.value_or(vec4(1))) * tint;
    const auto pixelAt = [&](vec2 at) {
        const vec2 texel =
            (view.centre + (at - vec2(fine) / 2.0f) * view.width / float(fine.x)) * UNIT + MAP_EXTENT / 2.0f;
        const vec4 colour = colours.Sample(texel);
        const vec4 detail = details.Sample(texel);
        // Only the slime is tinted. Where alpha is 0 the factor is 1, so a bead keeps its own
        // colour.
        return finish.Light(colour * Opaque(mix(vec3(1), tint, colour.a)), detail, detail.z, behind, opacity);
    };
    return Resized(Image::Of(fine, pixelAt), size);
}

void AddBackdropMaterial(Bundle& bundle, const std::string& name, vec4 colour) {
    // As it writes no depth, it cannot hide anything that is drawn after it.
    bundle.Add(name, {{"type", "Material"},
                      {"shader", "backdrop"},
                      {"queue", 0},
                      {"depthWrite", false},
                      {"values", {{"_Color", ToJson(colour)}}}});
}

}  // namespace Bake
