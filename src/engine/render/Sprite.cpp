/*
 * Makes sprites from a texture, a glyph or an asset, and reads atlases of many sprites.
 * `ReadSprite` does the work for single sprites and atlas entries alike: it starts from a sprite
 * over the whole texture and overrides what the fields give. An atlas first has all its pages
 * decoded, so that it knows which sprites to leave out.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::shared_ptr<Sprite> ReadSprite(AssetReader& reader, const std::string& name, const Json& fields) {
    const auto sprite = Sprite::Of(reader.Load<Texture>(fields.at("texture")));
    if (!sprite) return reader.Fail("it has no texture");
    // Without a rect, the whole texture is taken.
    const Vec4 fromTop = AssetReader::Vector(fields, "rect", {0, 0, sprite->rect.size});
    sprite->name = name;
    // The asset measures y from the top, the sprite from the bottom: in a texture 256 high, a rect
    // at y 10 with height 50 starts at 256 - 10 - 50 = 196.
    sprite->rect = {{fromTop.x, sprite->texture->Size().y - fromTop.y - fromTop.w}, {fromTop.z, fromTop.w}};
    sprite->pivot = AssetReader::Vector(fields, "pivot", Vec4(0.5f));
    sprite->border = AssetReader::Vector(fields, "border", Vec4(0));
    sprite->pixelsPerUnit = fields.value("pixelsPerUnit", sprite->pixelsPerUnit);
    if (fromTop.z <= 0 || fromTop.w <= 0 || sprite->pixelsPerUnit <= 0) return reader.Fail("it has no size");
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Read(AssetReader& reader) {
    return ReadSprite(reader, reader.Name(), reader.Fields());
}

// Has no texture, only a square of the native size. The font is kept as a plain pointer and must
// outlive the sprite.
std::shared_ptr<Sprite> Sprite::OfGlyph(const Font& font, char32_t character, float nativeSize) {
    return std::make_shared<Sprite>(Sprite{.rect = {{0, 0}, Vec2(nativeSize)}, .font = &font, .character = character});
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    // The pointer is copied rather than moved, because `rect` still reads the texture's size after
    // it.
    return std::make_shared<Sprite>(Sprite{.texture = texture, .rect = {{0, 0}, texture->Size()}});
}

/// A page that cannot be decoded costs only its own sprites: one damaged page would otherwise take every other with it.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(AssetReader& reader) {
    const Json& sprites = reader.Fields().at("sprites");
    const auto pageOf = [](const Json& fields) {
        const auto page = fields.find("texture");
        return page != fields.end() && page->is_string() ? page->get<std::string>() : "";
    };
    // Many sprites share a page, and the set names each page once.
    std::set<std::string> pages;
    for (const auto& [name, fields] : sprites.items()) pages.insert(pageOf(fields));
    pages.erase("");
    const std::vector<std::string> names(pages.begin(), pages.end());
    const auto decoded = reader.DecodeTogether<Texture>(names);
    std::set<std::string> lost;
    for (size_t i = 0; i < names.size(); ++i) {
        // `decoded` is matched to `names` by position.
        if (decoded[i]) continue;
        lost.insert(names[i]);
        Log::Error("The sprite atlas {} leaves out the sprites of its page {}, which cannot be had", reader.Name(),
                   names[i]);
    }
    // Fails only when every named page is lost: with one of three gone, the atlas still loads with
    // the sprites of the other two.
    if (!names.empty() && lost.size() == names.size()) return reader.Fail("none of its pages can be had");

    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, fields] : sprites.items()) {
        if (!lost.contains(pageOf(fields))) atlas->sprites.push_back(ReadSprite(reader, name, fields));
    }
    return atlas;
}

// Searches in stored order, so the first of two sprites with the same name wins; null when there
// is none.
std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites, name, &Sprite::name);
    return found != sprites.end() ? *found : nullptr;
}

}  // namespace Engine
