/*
 * Turns lists of loose pieces into presets, written as JSON assets that refer by name to the
 * sprites, meshes and materials made beside them. Decoration presets may be flat or solid: each
 * kind adds its sprite, and each preset a heap picture, to a shared map that becomes one sheet
 * after the last preset. Ball presets take a single solid kind and add no sprites.
 */
#include <fmt/format.h>

#include "bake/objects/ObjectMaker.h"
#include "bake/paint/Brush.h"
#include "bake/paint/Textures.h"
#include "bake/toys/Pieces.h"

namespace Bake {
namespace {

using Sprites = std::map<std::string, Image>;

/// A little heap of the pieces, for the creation screen's ingredient.
Image Heap(const Pieces& pieces) {
    constexpr float SIDE = Pieces::SIDE;
    constexpr int PIECES = 3;
    Image heap{ivec2(SIDE)};
    for (int index = 0; index < PIECES; ++index) {
        // The remainders let three pieces come from fewer kinds and colours: one kind with two
        // colours uses colours 0, 1 and 0.
        const Pieces::Kind& kind = pieces.kinds[index % pieces.kinds.size()];
        const vec4 colour = kind.colours[index % kind.colours.size()];
        // The centres lie a third of a turn apart on a circle of 0.23 of the side, shifted by 0.03
        // of the side along y.
        const vec2 centre = SIDE * (0.5f + 0.23f * Heading(TURN * index / PIECES - PI / 2)) + vec2(0, 0.03f * SIDE);
        if (kind.solid) {
            Stamp(heap, kind.solid->Draw(colour, Pieces::SIDE), {centre, SIDE * 0.42f});
        } else {
            // The tint colours the picture as it is stamped. The angles for index 0, 1 and 2 are
            // -0.4, 0.1 and 0.6 radians.
            Stamp(heap, kind.picture, {centre, SIDE * 0.5f, index * 0.5f - 0.4f, Premultiplied(colour)});
        }
    }
    // White pieces would be lost on the white disc without it.
    const Plane glow = Blurred(Plane::Of(heap.size, [&](vec2 at) { return heap.Clamped(at - vec2(0, 2)).a; }), 2.5f);
    // The pixel goes over the glow, which therefore shows only where the heap does not cover it.
    // The glow was blurred from a finished heap, so changing pixels here does not feed back into
    // it.
    heap.Each([&](vec2 at, vec4& pixel) { pixel = Over(pixel, Premultiplied({0.3f, 0.2f, 0.55f, 0.55f * glow[at]})); });
    return heap;
}

Json FlatSetting(const Pieces::Kind& kind, const std::string& name, Sprites& sprites) {
    sprites[name] = kind.picture;
    Json colours;
    for (const vec4 colour : kind.colours) colours.push_back(ToJson(colour));
    return {{"sprite", name}, {"miniatureSprite", name}, {"scale", kind.size}, {"colorsPreset", {{"colors", colours}}}};
}

Json SolidSetting(const Pieces::Kind& kind, const std::string& name, Sprites& sprites, Bundle& bundle) {
    sprites[name] = kind.picture;
    kind.solid->AddMesh(bundle, name + "_mesh");
    Json materials;
    for (const auto& material : kind.solid->AddMaterials(bundle, name)) {
        // A Json that is still null has size 0, so the size before the push is this material's
        // index. The kind needs a colour for each of its materials.
        materials.push_back({{"color", ToJson(kind.colours[materials.size()])}, {"material", material}});
    }
    return {{"mesh", name + "_mesh"},
            {"miniatureSprite", name},
            {"scale", kind.size},
            {"materialsPreset", {{"materialsWith2DColors", materials}}}};
}

void MakeDecorationPresets(const Order& order) {
    Sprites sprites;
    Json variants;
    for (const Recipe& recipe : order.recipe["presets"].SomeItems()) {
        const Pieces pieces(recipe);
        // Also ends the key of the settings below, as in decorationPrefabSetting3D.
        const std::string dimensions = pieces.IsSolid() ? "3D" : "2D";
        Json settings;
        for (const Pieces::Kind& kind : pieces.kinds) {
            // Counts up from 0 within the preset: decoration_stars_0, then decoration_stars_1. Ids
            // must differ between presets, or one's sprites would replace the other's.
            const std::string name = fmt::format("decoration_{}_{}", pieces.id, settings.size());
            settings.push_back(kind.solid ? SolidSetting(kind, name, sprites, order.bundle)
                                          : FlatSetting(kind, name, sprites));
        }
        const Json preset{{"kind", dimensions},
                          {"count", pieces.count},
                          {"deltaScale", pieces.spread},
                          {"decorationPrefabSetting" + dimensions, settings}};
        variants.push_back({{"Id", pieces.id}, {"Preset", preset}});
        sprites["decor_" + pieces.id] = Heap(pieces);
    }
    AddSpriteSheet(order.bundle, order.name + "_sheet", sprites);
    order.bundle.AddJsonAsset(order.name, {{"PresetsVariants", variants}});
}

void MakeBallPresets(const Order& order) {
    Json containers;
    for (const Recipe& recipe : order.recipe["presets"].SomeItems()) {
        const Pieces pieces(recipe);
        // The preset names a single mesh, and front below needs a kind to be there.
        if (pieces.kinds.size() != 1 || !pieces.IsSolid()) recipe["kinds"].Fail("one kind, a solid one");
        const Pieces::Kind& kind = pieces.kinds.front();
        const std::string name = "ball_" + pieces.id;
        kind.solid->AddMesh(order.bundle, name);
        const Json preset{{"countObjects", pieces.count},
                          {"baseSize", kind.size},
                          {"maxDeviation", pieces.spread},
                          {"mass", recipe["mass"].Number({1, 10000}, 1000)},
                          {"drag", recipe["drag"].Number({0, 20}, 4)},
                          {"mesh", name},
                          {"materials", kind.solid->AddMaterials(order.bundle, name)}};
        containers.push_back({{"id", pieces.id}, {"preset", preset}});
    }
    order.bundle.AddJsonAsset(order.name, {{"containers", containers}});
}

const ObjectMaker DECORATION_PRESETS{"DecorationPresets", MakeDecorationPresets};
const ObjectMaker BALL_PRESETS{"BallPresets", MakeBallPresets};

}  // namespace
}  // namespace Bake
