/*
 * Builds materials from JSON and keeps the vectors, textures and keywords that a shader is fed,
 * looked up by name. The setters go through `Store`, which tells `Graphics` of a change only when
 * the stored value differs. Blend, queue and the depth and cull flags are public fields, so
 * writing them marks nothing here; `Renderer::AddMaterialToPrint` mixes them into the print
 * instead.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

/// A change of what is drawn is noted, and a value set again to itself is none.
template <class Map, class Value>
void Store(Map& map, std::string_view property, Value value) {
    const auto known = map.find(property);
    auto& stored = known != map.end() ? known->second : map[std::string(property)];
    // `known` stays the end iterator after an insertion, so it still tells that the property is
    // new. Without that test, a null texture set for the first time would equal the fresh entry
    // and go unmarked.
    if (known != map.end() && stored == value) return;
    stored = std::move(value);
    Graphics::MarkContentChanged();
}

// Keywords are pasted into `#define` lines, where a space or line break would change the source.
// The parameter is unsigned because `std::isalnum` is undefined for negative values.
bool IsIdentifier(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::shared_ptr<Material> Material::Read(AssetReader& reader) {
    const Json& fields = reader.Fields();
    auto shader = Shader::Find(fields.at("shader"));
    if (!shader) return reader.Fail("its shader is missing");

    // Any name other than "alpha" and "additive" gives an opaque material.
    const std::string blendName = fields.value("blend", "opaque");
    const Blend blend = blendName == "alpha" ? Blend::Alpha : blendName == "additive" ? Blend::Additive : Blend::Opaque;
    auto material = std::make_shared<Material>(std::move(shader), blend);
    material->name = reader.Name();
    // The constructor has already derived these fields from the blend, so each one serves as its
    // own default: "alpha" with nothing else set gives queue 3000 and no depth writes.
    material->queue = fields.value("queue", material->queue);
    material->depthTest = fields.value("depthTest", material->depthTest);
    material->depthWrite = fields.value("depthWrite", material->depthWrite);
    material->cullBack = fields.value("cullBack", material->cullBack);

    const Json textures = fields.value("textures", Json::object());
    std::vector<std::string> names;
    for (const auto& [property, name] : textures.items()) names.push_back(name);
    const auto decoded = reader.DecodeTogether<Texture>(names);
    for (const auto& [property, name] : textures.items()) {
        auto texture = reader.Load<Texture>(name);
        if (!texture) return nullptr;  // Which says why; the others that name it are not tried again.
        material->SetTexture(property, std::move(texture));
    }
    const Json values = fields.value("values", Json::object());
    // A plain number fills all four components, so 0.5 becomes (0.5, 0.5, 0.5, 0.5) and `GetFloat`
    // finds it in x.
    for (const auto& [property, value] : values.items()) {
        material->SetVector(property, value.is_number() ? Vec4(value.get<float>())
                                                        : AssetReader::Vector(values, property, {0, 0, 0, 1}));
    }
    for (const std::string& keyword : fields.value("keywords", std::vector<std::string>())) {
        if (!IsIdentifier(keyword)) return reader.Fail("a keyword is not a plain word");
        material->EnableKeyword(keyword);
    }
    return material;
}

Material::Material(std::shared_ptr<Shader> shader, Blend blend)
    : shader(std::move(shader)),
      blend(blend),
      queue(blend == Blend::Opaque ? OPAQUE_QUEUE : TRANSPARENT_QUEUE),
      depthWrite(blend == Blend::Opaque) {}

Vec4 Material::GetVector(std::string_view property) const {
    if (const auto known = values.find(property); known != values.end()) return known->second;
    if (property == "_Color") return WHITE;
    // An unset tiling has to be scale 1: with zero, every uv would collapse onto one texel.
    return property.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(0);
}

void Material::SetVector(std::string_view property, Vec4 value) {
    Store(values, property, value);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    // The getter returns a reference, so the null it gives for an unset property has to outlive
    // the call.
    static const std::shared_ptr<Texture> none;
    const auto known = textures.find(property);
    return known != textures.end() ? known->second : none;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Store(textures, property, std::move(texture));
}

// Keeps the list sorted and free of duplicates. `Shader::Variant` compares whole lists, so
// enabling B and then A gives {A, B}, the same program as the other order.
void Material::EnableKeyword(std::string_view keyword) {
    const auto place = std::ranges::lower_bound(keywords, keyword);
    if (place != keywords.end() && *place == keyword) return;
    keywords.emplace(place, keyword);
    Graphics::MarkContentChanged();
}

}  // namespace Engine
