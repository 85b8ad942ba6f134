#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace Engine {
class Material;
class MeshRenderer;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Velmora::Scripts::Decoration {
class SingleDecorationBase;
}

namespace Velmora::Scripts::Decoration::Settings {

struct ColorsPreset {
    std::vector<Engine::Color> colors;

    /// White when there are none.
    Engine::Color GetRandomColor() const;
};

struct MaterialWith2DColor {
    Engine::Color color = Engine::WHITE;  ///< Stands for the material in a miniature.
    std::shared_ptr<Engine::Material> material;
};

struct DecorationsMaterialsPreset {
    std::vector<MaterialWith2DColor> materialsWith2DColors;

    std::shared_ptr<Engine::Material> GetRandomMaterial() const;
    Engine::Color GetRandomMaterial2DColor() const;
};

/// One kind of piece.
struct DecorationPrefabSettingBase {
    Engine::Template<SingleDecorationBase> decorationPrefab;
    std::shared_ptr<Engine::Sprite> miniatureSprite;  ///< For slot icons.
};

struct DecorationPrefabSetting2D : DecorationPrefabSettingBase {
    ColorsPreset colorsPreset;
    std::shared_ptr<Engine::Sprite> sprite;
    float scale = 1;
};

struct DecorationPrefabSetting3D : DecorationPrefabSettingBase {
    DecorationsMaterialsPreset materialsPreset;
};

/// What to scatter over a slime, and how much of it.
struct PrefabsPresetBase {
    int count = 0;
    float deltaScale = 0.2f;  ///< The share by which a piece may be larger or smaller.

    virtual ~PrefabsPresetBase() = default;

    /// One of its kinds at random; null when it has none.
    virtual const DecorationPrefabSettingBase* GetPrefab() const = 0;
    /// `prefab` is what `GetPrefab` gave.
    virtual void SetupPrefabInstance(const DecorationPrefabSettingBase& /*prefab*/, Engine::SpriteRenderer&) const {}
    virtual void SetupPrefabInstance(const DecorationPrefabSettingBase& /*prefab*/, Engine::MeshRenderer&) const {}
};

struct PrefabsPreset2D final : PrefabsPresetBase {
    std::vector<DecorationPrefabSetting2D> decorationPrefabSetting2D;

    const DecorationPrefabSettingBase* GetPrefab() const override;
    void SetupPrefabInstance(const DecorationPrefabSettingBase& prefab, Engine::SpriteRenderer&) const override;
};

struct PrefabsPreset3D final : PrefabsPresetBase {
    std::vector<DecorationPrefabSetting3D> decorationPrefabSetting3D;

    const DecorationPrefabSettingBase* GetPrefab() const override;
    void SetupPrefabInstance(const DecorationPrefabSettingBase& prefab, Engine::MeshRenderer&) const override;
};

/// The presets that suit one slime material.
struct PieceDecorationsBasePreset {
    std::vector<std::string> prefabsPresetIds;

    std::string GetRandomPrefabPresetId() const;
};

}  // namespace Velmora::Scripts::Decoration::Settings
