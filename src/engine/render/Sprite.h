#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class Font;

/// A part of a premultiplied texture.
struct Sprite {
    static constexpr std::string_view TYPE = "Sprite";
    static std::shared_ptr<Sprite> Read(AssetReader& reader);

    /// The whole of a texture.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);

    /// A character of an icon font, for UI images only. It has no texture, and is drawn sharp at any size.
    static std::shared_ptr<Sprite> OfGlyph(const Font& font, char32_t character, float nativeSize);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                   ///< Pixels, from the texture's bottom-left corner.
    Vec2 pivot{0.5f};            ///< A share of the size.
    Vec4 border{0};              ///< Pixels that slicing leaves unstretched: left, bottom, right, top.
    float pixelsPerUnit = 100;   ///< Sets its size in the world.
    const Font* font = nullptr;  ///< Set for a glyph.
    char32_t character = 0;

    Rect Uv() const { return {rect.min / texture->Size(), rect.size / texture->Size()}; }
    Vec2 WorldSize() const { return rect.size / pixelsPerUnit; }
};

struct SpriteAtlas {
    static constexpr std::string_view TYPE = "SpriteAtlas";
    static std::shared_ptr<SpriteAtlas> Read(AssetReader& reader);

    std::vector<std::shared_ptr<Sprite>> sprites;

    /// Null when there is none of that name.
    std::shared_ptr<Sprite> Find(std::string_view name) const;
};

}  // namespace Engine
