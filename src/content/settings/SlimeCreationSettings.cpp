/*
 * Supplies what a user-made slime is assembled from: a private copy of the sample trigger, and
 * copies of the offered materials. Material copies are made on first request and kept by name
 * until they are unloaded, so repeated requests share one copy and the colour written into it.
 */
#include "content/settings/SlimeCreationSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"

using namespace Engine;

SlimeCreationSettings SlimeCreationSettings::FromResources() {
    SlimeCreationSettings settings;
    settings.backgroundMaterial = LazyAsset<Material>("user_backdrop");
    settings.sampleTriggerSettings = LazyAsset<TriggerSettings>("user_sample");
    if (const auto names = Resources::Load<JsonAsset>("creation_materials")) {
        for (const Json& name : *names->value) settings.materials.emplace_back(name.get<std::string>());
    }
    return settings;
}

std::shared_ptr<TriggerSettings> SlimeCreationSettings::CopySample() const {
    const auto sample = sampleTriggerSettings.Get();
    const auto* sampleSlime = sample ? sample->InGameSettingsAs<TriggerInGameSeetingsUser>() : nullptr;
    if (!sampleSlime) return nullptr;
    // Copying the record copies its pointers, so the feel would still be shared with the sample;
    // the next call gives the copy its own.
    auto slime = std::make_shared<TriggerInGameSeetingsUser>(*sampleSlime);
    slime->CreateSlimeSettingsInstance();
    auto copy = std::make_shared<TriggerSettings>(*sample);
    // Until this assignment the copy points at the sample's own in-game settings.
    copy->inGameSettings = std::move(slime);
    return copy;
}

std::shared_ptr<Material> SlimeCreationSettings::GetMaterialByName(const std::string& materialName) {
    const auto source = std::ranges::find(materials, materialName, &LazyAsset<Material>::Name);
    return source == materials.end() ? nullptr : CachedCopy(materialName, *source);
}

std::shared_ptr<Material> SlimeCreationSettings::GetMaterialOrFirst(const std::string& materialName) {
    const auto material = GetMaterialByName(materialName);
    // With no materials at all the result stays null, since `front` needs a non-empty list.
    return material || materials.empty() ? material : GetMaterialByName(materials.front().Name());
}

std::shared_ptr<Material> SlimeCreationSettings::CachedCopy(const std::string& key, const LazyAsset<Material>& source) {
    // This adds an empty entry for a new key. If the source does not load, the entry stays null
    // and the next request tries again.
    auto& copy = dictionaryMaterials[key];
    if (copy) return copy;
    if (const auto material = source.Get()) copy = std::make_shared<Material>(*material);
    return copy;
}
