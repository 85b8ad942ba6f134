/*
 * Applies a saved slime's look and feel to in-game settings, and lets a user's slime return to
 * remembered colours. Colours are written into the materials that the settings point at, so
 * everything sharing those materials changes with them. The feel goes through the virtual
 * `GetSlimeSettings`, which for a user's slime is a private copy that must exist first.
 */
#include "content/settings/TriggerInGameSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"

using namespace Engine;

namespace Velmora::Scripts::Settings::Trigger::TriggerInGameSettings {
namespace {

constexpr Color SEE_THROUGH{1, 1, 1, 0.33f};
constexpr std::string_view EMISSION_COLOR = "_EmissionColor";
constexpr float MAX_INTENSITY = 4;

// Either material may be null and is then skipped. The keyword is enabled along with the emission
// colour, so that the shader uses it.
void Paint(const TriggerInGameSettings3D& settings, Color surface, Color emission, Color background) {
    if (settings.slimeMaterial) {
        settings.slimeMaterial->SetColor(surface);
        settings.slimeMaterial->EnableKeyword("_EMISSION");
        settings.slimeMaterial->SetColor(EMISSION_COLOR, emission);
    }
    if (settings.backgroundMaterial) settings.backgroundMaterial->SetColor(background);
}

}  // namespace

Color ShownSlimeColor(Color saved) {
    // Alpha alone decides: (1, 0, 0, 0) shows white, while (2, 0.5, -1, 1) is clamped to (1, 0.5,
    // 0, 1).
    return saved.a > 0 ? glm::clamp(saved, 0.0f, 1.0f) : WHITE;
}

void TriggerInGameSettings3D::UpdateSettings3D(std::shared_ptr<Material> slime, std::shared_ptr<Material> background,
                                               Color color, float intensity, const MeshDeformerSettings& deformer,
                                               const std::vector<std::string>& decorationIds,
                                               const std::vector<std::string>& physicsObjectIds) {
    slimeMaterial = std::move(slime);
    backgroundMaterial = std::move(background);
    // Needs the two materials assigned above, as it paints whatever the settings hold at that
    // moment.
    UpdateColorFromTransparentSlime(color, intensity);
    // Takes only the numbers of `deformer`; its shape memory is not carried over.
    GetSlimeSettings()->meshDeformerSettings.UpdateValues(deformer);
    decorationPresetIds = decorationIds;
    // Appending means that a second call with the same ids lists them twice.
    physicsObjectPresetIds.insert(physicsObjectPresetIds.end(), physicsObjectIds.begin(), physicsObjectIds.end());
}

void TriggerInGameSettings3D::UpdateColorFromTransparentSlime(Color color, float intensity) {
    const Color shown = ShownSlimeColor(color);
    // Zero, negative and NaN intensities all give no glow, and one of 9 glows like one of 4.
    const float glow = intensity > 0 ? LinearToGamma(std::min(intensity, MAX_INTENSITY)) : 0;
    // The surface is the same faint white for each colour; the saved colour shows through the glow
    // and the background.
    Paint(*this, SEE_THROUGH, shown * glow, shown);
}

void TriggerInGameSeetingsUser::UpdateSettings3D(std::shared_ptr<Material> slime, std::shared_ptr<Material> background,
                                                 Color color, float intensity, const MeshDeformerSettings& deformer,
                                                 const std::vector<std::string>& decorationIds,
                                                 const std::vector<std::string>& physicsObjectIds) {
    // The base method dereferences `GetSlimeSettings`, which is null before this. Each call starts
    // again from `slimeSettings`, dropping earlier edits to the private copy.
    CreateSlimeSettingsInstance();
    TriggerInGameSettings3D::UpdateSettings3D(std::move(slime), std::move(background), color, intensity, deformer,
                                              decorationIds, physicsObjectIds);
}

void TriggerInGameSeetingsUser::CachedMaterialData() {
    if (slimeMaterial) {
        cacheDefaultColor = slimeMaterial->GetColor();
        cacheEmissionColor = slimeMaterial->GetColor(EMISSION_COLOR);
    }
    if (backgroundMaterial) cacheDefaultBackColor = backgroundMaterial->GetColor();
}

// Call `CachedMaterialData` first: until then the remembered colours are all zero, and this would
// paint transparent black.
void TriggerInGameSeetingsUser::ResetColor() {
    Paint(*this, cacheDefaultColor, cacheEmissionColor, cacheDefaultBackColor);
}

}  // namespace Velmora::Scripts::Settings::Trigger::TriggerInGameSettings
