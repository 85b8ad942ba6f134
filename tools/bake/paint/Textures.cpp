/*
 * Files finished images in a bundle, each with an object that describes it. Every picture passes
 * through AddTexture, which picks the file format from the pixels; sprites, sheets and icons then
 * add objects that refer to the texture by its name.
 */
#include "bake/paint/Textures.h"

#include <cmath>
#include <numbers>

#include "bake/paint/Brush.h"
#include "bake/paint/Encode.h"

namespace Bake {

void AddTexture(Bundle& bundle, const std::string& name, const Image& image, Mipmaps mipmaps) {
    // A single pixel at 0.99 or below makes the whole picture a PNG and turns on "premultiply".
    const bool isOpaque = std::ranges::all_of(image.cells, [](vec4 pixel) { return pixel.a > 0.99f; });
    const std::string file = name + (isOpaque ? ".jpg" : ".png");
    bundle.files[file] = isOpaque ? EncodeJpeg(image) : EncodePng(image);
    bundle.Add(name,
               {{"type", "Texture"}, {"file", file}, {"mipmaps", mipmaps == Mipmaps::Yes}, {"premultiply", !isOpaque}});
}

void HalveBelowScreenCover(Bundle& bundle, const std::string& texture, int height) {
    // The texture must have been added before. A height of 1080 gives 764.
    bundle.objects.at(texture)["fullSizeFrom"] = int(std::ceil(height / std::numbers::sqrt2));
}

void AddSprite(Bundle& bundle, const std::string& name, const Image& image, Json fields) {
    AddTexture(bundle, name + "_texture", image, Mipmaps::Yes);
    // Set last, so these two win over fields of the same name from the caller.
    fields.update({{"type", "Sprite"}, {"texture", name + "_texture"}});
    bundle.Add(name, fields);
}

void AddSpriteSheet(Bundle& bundle, const std::string& name, const std::map<std::string, Image>& sprites) {
    constexpr int MARGIN = 8;  // Keeps neighbours apart in the smaller mipmaps.
    // The first sprite sets the side for all, so the map must not be empty.
    const int side = sprites.begin()->second.size.x;
    const int pitch = side + 2 * MARGIN;
    const int count = static_cast<int>(sprites.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // The row count rounds up: five sprites take 3 columns and (5 + 2) / 3 = 2 rows. With a side
    // of 100 the pitch is 116, the sheet 348 by 232, and the last sprite's corner (124, 124).
    Image sheet(ivec2(columns, (count + columns - 1) / columns) * pitch);
    int index = 0;
    for (const auto& [spriteName, image] : sprites) {
        const ivec2 corner = ivec2(index % columns, index / columns) * pitch + MARGIN;
        Overlay(sheet, image, corner);
        bundle.Add(spriteName, {{"type", "Sprite"},
                                {"texture", name},
                                {"rect", {corner.x, corner.y, side, side}},
                                {"pixelsPerUnit", side}});
        ++index;
    }
    AddTexture(bundle, name, sheet, Mipmaps::Yes);
}

void AddIcon(Product& product, const std::string& id, const Image& image) {
    // A page for each icon: one toy's change leaves the others' bytes alone, and none bleeds into a neighbour.
    Bundle& icons = product.BundleNamed("icons", Shelf::Shipped);
    const std::string page = id + "_icon_page";
    AddTexture(icons, page, image, Mipmaps::Yes);
    // AddTexture has to come first, as it makes the page's object that this field goes into.
    icons.objects[page]["fullSizeFrom"] = 1280;  // On a shorter screen, even the widest tile reads the second mipmap.
    icons.Add("trigger_icons", {{"type", "SpriteAtlas"}, {"sprites", {{id + "_icon", {{"texture", page}}}}}});
}

Json ToJson(vec4 value) {
    return {value.x, value.y, value.z, value.w};
}

}  // namespace Bake
