#include "content/settings/TriggerSettings.h"

#include <nlohmann/json.hpp>

#include "content/settings/DeformerJson.h"
#include "engine/assets/AssetReader.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

using Names = std::vector<std::string>;

std::shared_ptr<TriggerInGameSettingsBase> ReadPicture(AssetReader& reader, const Json& json) {
    auto picture = std::make_shared<TriggerInGameSettings2D>();
    picture->inGameImage = reader.Load<Sprite>(json.at("inGameImage"));
    picture->imageColor = AssetReader::Vector(json, "imageColor", WHITE);
    return picture;
}

template <class Kind>
std::shared_ptr<TriggerInGameSettingsBase> ReadSlime(AssetReader& reader, const Json& json) {
    auto slime = std::make_shared<Kind>();
    slime->slimeSettings->meshDeformerSettings = ReadDeformerSettings(json.at("slimeSettings"));
    slime->slimeMaterial = reader.Load<Material>(json.at("slimeMaterial"));
    slime->backgroundMaterial = reader.Load<Material>(json.value("backgroundMaterial", ""));
    slime->decorationPresetIds = json.value("decorationPresetIds", Names());
    slime->physicsObjectPresetIds = json.value("physicsObjectPresetIds", Names());
    return slime;
}

std::shared_ptr<TriggerInGameSettingsBase> ReadInGameSettings(AssetReader& reader, const Json& json) {
    const std::string kind = json.at("kind");
    if (kind == "2D") return ReadPicture(reader, json);
    if (kind == "3D") return ReadSlime<TriggerInGameSettings3D>(reader, json);
    if (kind == "User") return ReadSlime<TriggerInGameSeetingsUser>(reader, json);
    if (kind == "Photo") return ReadSlime<TriggerInGameSettingsPhoto>(reader, json);
    return reader.Fail("its kind is unknown: " + kind);
}

}  // namespace

std::shared_ptr<TriggerSettings> TriggerSettings::Read(AssetReader& reader) {
    const Json& json = reader.Fields();
    auto settings = std::make_shared<TriggerSettings>();
    const auto read = [](const Json& from, const char* key, auto& field) { field = from.value(key, field); };
    read(json, "triggerType", settings->triggerType);
    settings->id = json.value("id", reader.Name());
    read(json, "version", settings->version);
    read(json, "storageType", settings->storageType);
    read(json, "soundBank", settings->soundBank);
    read(json, "vibrationType", settings->vibrationType);
    read(json, "category", settings->category);
    read(json, "triggerAvailabilityType", settings->triggerAvailabilityType);
    read(json, "isClearable", settings->isClearable);

    const Json equaliser = json.value("musicSettings", Json::object());
    settings->musicSettings = {equaliser.value("low", 0), equaliser.value("mid", 0), equaliser.value("high", 0)};

    const Json& inGame = json.at("inGameSettings");
    settings->inGameSettings = ReadInGameSettings(reader, inGame);
    if (!settings->inGameSettings) return nullptr;
    read(inGame, "effectType", settings->inGameSettings->effectType);
    for (const std::string& resource : json.value("preload", Names())) reader.Preload(resource);
    return settings;
}
