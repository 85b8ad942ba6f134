#pragma once

#include <map>
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class Blend { Opaque, Alpha, Additive };

/// A shader with its values. A copy is independent of its source and shares its textures.
class Material {
public:
    static constexpr std::string_view TYPE = "Material";
    static std::shared_ptr<Material> Read(AssetReader& reader);

    /// Lower queues draw first. From `TRANSPARENT_QUEUE` on, far things draw before near ones.
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// An opaque material tests and writes depth; a blended one only tests it.
    explicit Material(std::shared_ptr<Shader> shader = Shader::Unlit(), Blend blend = Blend::Alpha);

    std::string name;
    std::shared_ptr<Shader> shader;
    Blend blend;
    int queue;
    bool depthTest = true;
    bool depthWrite;
    bool cullBack = false;

    /// Unset, `_Color` is white, a name ending in `_ST` is scale 1 with no offset, and any other is zero.
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    /// Null when unset, which draws as white.
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

    Color GetColor(std::string_view property = "_Color") const { return GetVector(property); }
    void SetColor(Color color) { SetVector("_Color", color); }
    void SetColor(std::string_view property, Color color) { SetVector(property, color); }
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    void SetMainTextureTiling(Vec2 scale, Vec2 offset) { SetVector("_MainTex_ST", {scale, offset}); }

    const std::vector<std::string>& Keywords() const { return keywords; }
    void EnableKeyword(std::string_view keyword);

private:
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::vector<std::string> keywords;
};

}  // namespace Engine
