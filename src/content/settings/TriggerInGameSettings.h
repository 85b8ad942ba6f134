#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/settings/EffectsData.h"
#include "content/settings/MeshDeformerSettings.h"
#include "engine/core/Result.h"

namespace Platform {
class IGallery;
}

namespace Engine {
class Material;
class Texture;
struct Sprite;
}  // namespace Engine

namespace Velmora::Scripts::Settings::Trigger::TriggerInGameSettings {

/// What the trigger host builds; it tells a picture from a slime by the concrete type.
struct TriggerInGameSettingsBase {
    EffectsData::EffectsType effectType = EffectsData::EffectsType::None;

    virtual ~TriggerInGameSettingsBase() = default;
};

/// A full-screen picture.
struct TriggerInGameSettings2D : TriggerInGameSettingsBase {
    std::shared_ptr<Engine::Sprite> inGameImage;
    Engine::Color imageColor = Engine::WHITE;
};

/// A slime.
struct TriggerInGameSettings3D : TriggerInGameSettingsBase {
    std::shared_ptr<SlimeSettings> slimeSettings = std::make_shared<SlimeSettings>();
    std::shared_ptr<Engine::Material> slimeMaterial;
    std::shared_ptr<Engine::Material> backgroundMaterial;  ///< Behind a see-through slime.
    std::vector<std::string> decorationPresetIds;
    std::vector<std::string> physicsObjectPresetIds;

    /// Those that the slime runs on.
    virtual std::shared_ptr<SlimeSettings> GetSlimeSettings() const { return slimeSettings; }

    /// Takes on a saved slime. Its decorations replace the present ones; its balls join them.
    virtual void UpdateSettings3D(std::shared_ptr<Engine::Material> slime, std::shared_ptr<Engine::Material> background,
                                  Engine::Color color, float intensity, const MeshDeformerSettings& deformer,
                                  const std::vector<std::string>& decorationIds,
                                  const std::vector<std::string>& physicsObjectIds);

    /// Writes into the materials themselves, so they should be copies.
    void UpdateColorFromTransparentSlime(Engine::Color color, float intensity);
};

/// A user-made slime, whose feel is a private copy that can be edited freely.
struct TriggerInGameSeetingsUser final : TriggerInGameSettings3D {
    /// Null until `CreateSlimeSettingsInstance` has run.
    std::shared_ptr<SlimeSettings> GetSlimeSettings() const override { return cacheSlimeSettings; }
    void UpdateSettings3D(std::shared_ptr<Engine::Material> slime, std::shared_ptr<Engine::Material> background,
                          Engine::Color color, float intensity, const MeshDeformerSettings& deformer,
                          const std::vector<std::string>& decorationIds,
                          const std::vector<std::string>& physicsObjectIds) override;

    void CreateSlimeSettingsInstance() { cacheSlimeSettings = std::make_shared<SlimeSettings>(*slimeSettings); }
    /// Remembers the materials' colours for `ResetColor`.
    void CachedMaterialData();
    void ResetColor();

private:
    Engine::Color cacheDefaultColor{0};
    Engine::Color cacheEmissionColor{0};
    Engine::Color cacheDefaultBackColor{0};
    std::shared_ptr<SlimeSettings> cacheSlimeSettings;
};

/// The slime that wears a photo from the gallery.
struct TriggerInGameSettingsPhoto final : TriggerInGameSettings3D {
    static constexpr int MAX_TEXTURE_SIZE = 1024;

    std::shared_ptr<Engine::Texture> cachedTexture;  ///< Kept for the run only.

    /// The file that was picked last, in this run or an earlier one. Empty for none.
    static std::string PhotoTexturePath();
    /// Whether it reached the disk; it holds for this run in any case.
    static Engine::Result<> SetPhotoTexturePath(const std::string& path);
    /// Null when that file is gone or is no picture. Asking again does not decode it again.
    static std::shared_ptr<Engine::Texture> LoadSavedTexture(Platform::IGallery& gallery);

    static bool IsAvailableSavedTexture(Platform::IGallery& gallery) { return LoadSavedTexture(gallery) != nullptr; }
    bool IsAvailableCachedTexture() const { return cachedTexture != nullptr; }
};

/// The colour that a saved slime shows. One saved with its colour cleared holds transparent black, and shows white.
Engine::Color ShownSlimeColor(Engine::Color saved);

}  // namespace Velmora::Scripts::Settings::Trigger::TriggerInGameSettings

using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::ShownSlimeColor;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::TriggerInGameSeetingsUser;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::TriggerInGameSettings2D;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::TriggerInGameSettings3D;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::TriggerInGameSettingsBase;
using Velmora::Scripts::Settings::Trigger::TriggerInGameSettings::TriggerInGameSettingsPhoto;
