#pragma once

#include <map>
#include <vector>

#include "content/settings/TriggerSettings.h"
#include "engine/assets/LazyAsset.h"
#include "engine/render/Material.h"

/// What every user-made slime is built from; creation knows it as `SlimeCreationController::Settings`.
/// It hands out copies of its materials, which a slime's colour is then written into.
struct SlimeCreationSettings {
    /// The app's own.
    static SlimeCreationSettings FromResources();

    int version = 2;  ///< Of the builder. Slimes saved by another are migrated.
    Engine::LazyAsset<Engine::Material> backgroundMaterial;
    std::vector<Engine::LazyAsset<Engine::Material>> materials;
    Brenquil::VibrationPlugin::VibrationType createdSlimeVibrationType =
        Brenquil::VibrationPlugin::VibrationType::Selection;
    /// Its in-game settings are a `TriggerInGameSeetingsUser`.
    Engine::LazyAsset<TriggerSettings> sampleTriggerSettings;

    /// A copy of the sample with in-game settings and a feel of its own. Null when there is no sample.
    std::shared_ptr<TriggerSettings> CopySample() const;

    /// Null for an unknown name.
    std::shared_ptr<Engine::Material> GetMaterialByName(const std::string& materialName);
    /// For a saved slime, which must still play when its material is no longer offered.
    std::shared_ptr<Engine::Material> GetMaterialOrFirst(const std::string& materialName);
    std::shared_ptr<Engine::Material> GetBackgorundMaterial() { return CachedCopy("back", backgroundMaterial); }
    void UnloadMaterials() { dictionaryMaterials.clear(); }

private:
    std::shared_ptr<Engine::Material> CachedCopy(const std::string& key,
                                                 const Engine::LazyAsset<Engine::Material>& source);

    std::map<std::string, std::shared_ptr<Engine::Material>> dictionaryMaterials;
};
