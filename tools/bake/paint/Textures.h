#pragma once

#include "bake/core/Product.h"
#include "bake/paint/Image.h"

namespace Bake {

/// Whether a texture is ever drawn much smaller than it is.
enum class Mipmaps { No, Yes };

/// An opaque picture is stored as JPEG, any other as PNG.
void AddTexture(Bundle& bundle, const std::string& name, const Image& image, Mipmaps mipmaps);

/// For a mipmapped texture that covers the screen by its height: below the height at which it is drawn at 1/sqrt(2) of
/// its size, the screen reads its second mipmap at most, so the app keeps only that and the smaller ones.
void HalveBelowScreenCover(Bundle& bundle, const std::string& texture, int height);

/// A sprite with a texture of its own. `fields` are the sprite's further fields.
void AddSprite(Bundle& bundle, const std::string& name, const Image& image, Json fields = Json::object());

/// Square sprites of one size, each a world unit wide, on one texture so that they are drawn in one batch.
void AddSpriteSheet(Bundle& bundle, const std::string& name, const std::map<std::string, Image>& sprites);

/// Adds the sprite "<id>_icon" to the atlas that the home screen and the library draw from.
void AddIcon(Product& product, const std::string& id, const Image& image);

Json ToJson(vec4 value);

}  // namespace Bake
