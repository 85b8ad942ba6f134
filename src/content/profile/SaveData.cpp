#include "content/profile/SaveData.h"

#include <fmt/core.h>

#include "content/config/JsonRecord.h"
#include "content/settings/DeformerJson.h"

namespace Velmora::Scripts::PlayerProfile {
namespace {

using Engine::Json;
using namespace JsonRecord;

TouchAudioEventInfo ReadSound(const Json& json) {
    TouchAudioEventInfo sound;
    Read(json, "touchType", sound.touchType);
    Read(json, "eventName", sound.eventName);
    return sound;
}

Engine::Color ReadColor(const Json& json) {
    Engine::Color color{0};
    Read(json, "r", color.r);
    Read(json, "g", color.g);
    Read(json, "b", color.b);
    Read(json, "a", color.a);
    return color;
}

TriggerContainer ReadSlime(const Json& json) {
    TriggerContainer slime;
    Read(json, "BuilderVersion", slime.BuilderVersion);
    Read(json, "Id", slime.Id);
    Read(json, "Name", slime.Name);
    Read(json, "Material", slime.Material);
    if (const Json* color = Member(json, "Color")) slime.Color = ReadColor(*color);
    Read(json, "Intensive", slime.Intensive);
    if (const Json* feel = Member(json, "TriggerSettings")) slime.TriggerSettings = ReadDeformerSettings(*feel);
    Read(json, "DecorationIDs", slime.DecorationIDs);
    Read(json, "Vibration", slime.Vibration);
    ReadList(json, "TouchAudioEventInfos", slime.TouchAudioEventInfos, ReadSound);
    Read(json, "BankName", slime.BankName);
    return slime;
}

Json WriteSlime(const TriggerContainer& slime) {
    Json sounds = Json::array();
    for (const TouchAudioEventInfo& sound : slime.TouchAudioEventInfos) {
        sounds.push_back({{"touchType", sound.touchType}, {"eventName", sound.eventName}});
    }
    return {{"BuilderVersion", slime.BuilderVersion},
            {"Id", slime.Id},
            {"Name", slime.Name},
            {"Material", slime.Material},
            {"Color", {{"r", slime.Color.r}, {"g", slime.Color.g}, {"b", slime.Color.b}, {"a", slime.Color.a}}},
            {"Intensive", slime.Intensive},
            {"TriggerSettings", WriteDeformerSettings(slime.TriggerSettings)},
            {"DecorationIDs", slime.DecorationIDs},
            {"Vibration", slime.Vibration},
            {"TouchAudioEventInfos", std::move(sounds)},
            {"BankName", slime.BankName}};
}

}  // namespace

Engine::Result<SaveData> SaveData::Parse(std::string_view text) {
    return JsonRecord::Parse<SaveData>(text, [](const Json& root, SaveData& data) {
        ReadList(root, "CreativeTriggersList", data.CreativeTriggersList, ReadSlime);
        Read(root, "UnlockedTriggers", data.UnlockedTriggers);
        Read(root, "FavoriteTriggers", data.FavoriteTriggers);
    });
}

std::string SaveData::ToJson() const {
    Json slimes = Json::array();
    for (const TriggerContainer& slime : CreativeTriggersList) slimes.push_back(WriteSlime(slime));
    const Json root = {{"CreativeTriggersList", std::move(slimes)},
                       {"UnlockedTriggers", UnlockedTriggers},
                       {"FavoriteTriggers", FavoriteTriggers}};
    return root.dump(1, '\t', false, Json::error_handler_t::replace);
}

std::string SaveData::ToString() const {
    return fmt::format("{} slimes, {} unlocks, {} favourites", CreativeTriggersList.size(), UnlockedTriggers.size(),
                       FavoriteTriggers.size());
}

}  // namespace Velmora::Scripts::PlayerProfile
