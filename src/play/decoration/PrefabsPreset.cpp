/*
 * Makes the random choices behind a piece: its kind, then its colour or material. GetPrefab picks
 * a setting, and SetupPrefabInstance applies that setting to the renderer of the piece made from
 * it. The 2D preset overrides only the sprite overload and the 3D preset only the mesh one.
 */
#include "play/decoration/PrefabsPreset.h"

#include "engine/core/RandomPick.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace Velmora::Scripts::Decoration::Settings {

Color ColorsPreset::GetRandomColor() const {
    return Random::PickOr(colors, WHITE);
}

std::shared_ptr<Material> DecorationsMaterialsPreset::GetRandomMaterial() const {
    return Random::PickOr(materialsWith2DColors).material;
}

Color DecorationsMaterialsPreset::GetRandomMaterial2DColor() const {
    // This is a fresh draw, so the colour need not belong to the material that GetRandomMaterial
    // gave.
    return Random::PickOr(materialsWith2DColors).color;
}

const DecorationPrefabSettingBase* PrefabsPreset2D::GetPrefab() const {
    return Random::Pick(decorationPrefabSetting2D);
}

void PrefabsPreset2D::SetupPrefabInstance(const DecorationPrefabSettingBase& prefab, SpriteRenderer& renderer) const {
    // The cast is unchecked, so the setting must come from a 2D preset.
    const auto& setting = static_cast<const DecorationPrefabSetting2D&>(prefab);
    renderer.color = setting.colorsPreset.GetRandomColor();
    renderer.sprite = setting.sprite;
    // This multiplies the present scale, so a second call on the same renderer would scale it
    // again.
    renderer.GetTransform().SetLocalScale(renderer.GetTransform().LocalScale() * setting.scale);
}

const DecorationPrefabSettingBase* PrefabsPreset3D::GetPrefab() const {
    return Random::Pick(decorationPrefabSetting3D);
}

void PrefabsPreset3D::SetupPrefabInstance(const DecorationPrefabSettingBase& prefab, MeshRenderer& renderer) const {
    renderer.material = static_cast<const DecorationPrefabSetting3D&>(prefab).materialsPreset.GetRandomMaterial();
}

std::string PieceDecorationsBasePreset::GetRandomPrefabPresetId() const {
    return Random::PickOr(prefabsPresetIds);
}

}  // namespace Velmora::Scripts::Decoration::Settings
