/*
 * Makes textures, sprites, icons and materials from recipes. Each constant at the end ties a
 * "type" to a function, which BakeResources finds by that name and calls with an Order. Textures,
 * sprites and materials go into the order's bundle, icons into its product.
 */
#include <fmt/format.h>

#include "bake/objects/ObjectMaker.h"
#include "bake/paint/Encode.h"
#include "bake/paint/Painter.h"
#include "bake/paint/Textures.h"

namespace Bake {
namespace {

Image PictureOf(const Recipe& recipe) {
    return Paint(recipe["picture"], SizeOf(recipe["size"]));
}

void MakeTexture(const Order& order) {
    const Image picture = PictureOf(order.recipe);
    AddTexture(order.bundle, order.name, picture, Mipmaps::Yes);
    if (order.recipe["coversScreen"].Flag()) HalveBelowScreenCover(order.bundle, order.name, picture.size.y);
}

void MakeSprite(const Order& order) {
    // Without these fields the pivot is the middle and the scale is 100 pixels per unit, so a
    // picture 256 wide spans 2.56 units.
    const vec2 pivot = order.recipe["pivot"].Pair(FRACTION, vec2(0.5f));
    const float pixelsPerUnit = order.recipe["pixelsPerUnit"].Number({1, 4096}, 100);
    AddSprite(order.bundle, order.name, PictureOf(order.recipe),
              {{"pivot", {pivot.x, pivot.y}}, {"pixelsPerUnit", pixelsPerUnit}});
}

void MakeSpriteSheet(const Order& order) {
    // One side serves the whole sheet, so its sprites are square and equally large.
    const ivec2 size(order.recipe["side"].Integer({4, 1024}));
    std::map<std::string, Image> sprites;
    for (const auto& [name, picture] : order.recipe["sprites"].Fields()) sprites[name] = Paint(picture, size);
    if (sprites.empty()) order.recipe["sprites"].Fail("at least one sprite");
    AddSpriteSheet(order.bundle, order.name, sprites);
}

void MakeIconMark(const Order& order) {
    AddIcon(order.product, order.name, PictureOf(order.recipe));
}

void MakeDesktopIcons(const Order& order) {
    for (const Recipe& size : order.recipe["sides"].SomeItems()) {
        const int side = size.Integer({16, 1024});
        // Painted afresh at each size, not scaled from one picture. An order named app with side
        // 64 gives icons/app-64.png, which Release::Add puts below assets/.
        order.product.files[fmt::format("icons/{}-{}.png", order.name, side)] =
            EncodePng(Paint(order.recipe["picture"], ivec2(side)));
    }
}

void MakeMaterial(const Order& order) {
    const Recipe& recipe = order.recipe;
    recipe["shader"].FileBytes();  // Fails when there is no such shader.
    // The shader is known by its file name without folder or extension, so shaders/glass.frag
    // becomes glass.
    Json material{{"type", "Material"},
                  {"shader", std::filesystem::path(recipe["shader"].Text()).stem()},
                  {"blend", recipe["seeThrough"].Flag() ? "alpha" : "opaque"},
                  {"textures", Json::object()},
                  {"values", Json::object()}};
    if (recipe["behindAll"].Flag()) material.update({{"queue", 0}, {"depthWrite", false}});
    for (const auto& [slot, texture] : recipe["textures"].Fields()) {
        material["textures"][slot] = texture.Text();
        // The material holds only the texture's name, so the need is noted for
        // Release::CheckReferences, with the place to quote if nothing makes it.
        order.product.neededResources[texture.Text()] = texture.Where();
    }
    for (const auto& [uniform, value] : recipe["values"].Fields()) {
        // Text is read as a colour, anything else as a number from -1000 to 1000.
        material["values"][uniform] = value.IsText() ? ToJson(value.Colour()) : Json(value.Number({-1000, 1000}));
    }
    order.bundle.Add(order.name, material);
}

const ObjectMaker TEXTURE{"Texture", MakeTexture};
const ObjectMaker SPRITE{"Sprite", MakeSprite};
const ObjectMaker SPRITE_SHEET{"SpriteSheet", MakeSpriteSheet};
const ObjectMaker ICON_MARK{"IconMark", MakeIconMark};
const ObjectMaker DESKTOP_ICONS{"DesktopIcons", MakeDesktopIcons};
const ObjectMaker MATERIAL{"Material", MakeMaterial};

}  // namespace
}  // namespace Bake
