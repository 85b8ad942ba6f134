#include "engine/render/Sprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"

namespace Engine {
namespace {

std::shared_ptr<Sprite> ReadSprite(AssetReader& reader, const std::string& name, const Json& fields) {
    const auto sprite = Sprite::Of(reader.Load<Texture>(fields.at("texture")));
    if (!sprite) return reader.Fail("it has no texture");
    const Vec4 fromTop = AssetReader::Vector(fields, "rect", {0, 0, sprite->rect.size});
    sprite->name = name;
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

std::shared_ptr<Sprite> Sprite::OfGlyph(const Font& font, char32_t character, float nativeSize) {
    return std::make_shared<Sprite>(Sprite{.rect = {{0, 0}, Vec2(nativeSize)}, .font = &font, .character = character});
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{.texture = texture, .rect = {{0, 0}, texture->Size()}});
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(AssetReader& reader) {
    auto atlas = std::make_shared<SpriteAtlas>();
    std::vector<std::string> textures;
    for (const auto& [name, fields] : reader.Fields().at("sprites").items()) {
        if (const auto texture = fields.find("texture"); texture != fields.end() && texture->is_string()) {
            textures.push_back(*texture);
        }
    }
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());  // Pages that sprites share.
    const auto decoded = reader.DecodeTogether<Texture>(textures);
    for (const auto& [name, fields] : reader.Fields().at("sprites").items()) {
        atlas->sprites.push_back(ReadSprite(reader, name, fields));
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites, name, &Sprite::name);
    return found != sprites.end() ? *found : nullptr;
}

}  // namespace Engine
