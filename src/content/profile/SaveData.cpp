#include "content/profile/SaveData.h"

#include <fmt/core.h>

#include "content/config/JsonRecord.h"
#include "content/settings/DeformerJson.h"

namespace Velmora::Scripts::PlayerProfile {
namespace {

using Engine::Json;
using JsonRecord::Member;

/// Notes, while a text is read, whether any part of it had to be given up.
class Salvager {
public:
    bool isWhole = true;

    /// Reads the member into the field, or leaves the field as it was.
    template <class T>
    void Read(const Json& object, const char* key, T& field) {
        Try([&] {
            T value = field;
            JsonRecord::Read(object, key, value);
            field = std::move(value);
        });
    }

    /// Every entry that can be read, each by `readItem`, which returns none for one to leave out.
    template <class T>
    void ReadList(const Json& object, const char* key, std::vector<T>& list, auto readItem) {
        Try([&] {
            const Json* member = Member(object, key);
            if (!member) return;
            for (const Json& item : member->get_ref<const Json::array_t&>()) {
                std::optional<T> entry;
                Try([&] { entry = readItem(item); });
                if (entry) list.push_back(std::move(*entry));
                isWhole &= entry.has_value();
            }
        });
    }

    bool Try(auto read) {
        try {
            read();
            return true;
        } catch (const Json::exception&) {
            isWhole = false;
            return false;
        }
    }
};

TouchAudioEventInfo ReadSound(const Json& json, Salvager& salvager) {
    TouchAudioEventInfo sound;
    salvager.Read(json, "touchType", sound.touchType);
    salvager.Read(json, "eventName", sound.eventName);
    return sound;
}

Engine::Color ReadColor(const Json& json, Salvager& salvager) {
    Engine::Color color{0};
    salvager.Read(json, "r", color.r);
    salvager.Read(json, "g", color.g);
    salvager.Read(json, "b", color.b);
    salvager.Read(json, "a", color.a);
    return color;
}

/// None for a slime that could not be played or told apart from the others.
std::optional<TriggerContainer> ReadSlime(const Json& json, Salvager& salvager) {
    TriggerContainer slime;
    JsonRecord::Read(json, "Id", slime.Id);
    if (const Json* feel = Member(json, "TriggerSettings")) slime.TriggerSettings = ReadDeformerSettings(*feel);
    salvager.Read(json, "BuilderVersion", slime.BuilderVersion);
    salvager.Read(json, "Name", slime.Name);
    salvager.Read(json, "Material", slime.Material);
    if (const Json* color = Member(json, "Color")) slime.Color = ReadColor(*color, salvager);
    salvager.Read(json, "Intensive", slime.Intensive);
    salvager.Read(json, "DecorationIDs", slime.DecorationIDs);
    salvager.Read(json, "Vibration", slime.Vibration);
    salvager.ReadList(json, "TouchAudioEventInfos", slime.TouchAudioEventInfos,
                      [&](const Json& sound) { return std::optional(ReadSound(sound, salvager)); });
    salvager.Read(json, "BankName", slime.BankName);
    return slime;
}

SaveData ReadProfile(const Json& root, Salvager& salvager) {
    SaveData data;
    salvager.ReadList(root, "CreativeTriggersList", data.CreativeTriggersList,
                      [&](const Json& slime) { return ReadSlime(slime, salvager); });
    const auto readId = [](const Json& id) { return std::optional(id.get<std::string>()); };
    salvager.ReadList(root, "UnlockedTriggers", data.UnlockedTriggers, readId);
    salvager.ReadList(root, "FavoriteTriggers", data.FavoriteTriggers, readId);
    return data;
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
    auto salvaged = Salvage(text);
    if (!salvaged.isWhole) return Engine::Failure{"The profile is not whole"};
    return std::move(salvaged.data);
}

SaveData::Salvaged SaveData::Salvage(std::string_view text) {
    const auto document = Engine::ParseJson(text);
    if (!document || !document->is_object()) return {.isWhole = false};
    Salvager salvager;
    SaveData data = ReadProfile(*document, salvager);
    return {std::move(data), salvager.isWhole};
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
