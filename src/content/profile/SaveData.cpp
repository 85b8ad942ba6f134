/*
 * Turns the profile into JSON text and back, giving up as little of a damaged text as it can.
 * Salvage first has the text made into a document, then ReadProfile walks it with one Salvager,
 * shared by all the nested reads, which notes whether anything was lost. Salvage then joins that
 * note with the parts lost in parsing and with a count taken from the raw text, to tell how many
 * slimes are gone. Parse is the strict form and accepts only a text that lost nothing.
 */
#include "content/profile/SaveData.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/config/JsonRecord.h"
#include "content/settings/DeformerJson.h"
#include "engine/core/JsonSalvage.h"

namespace Velmora::Scripts::PlayerProfile {
namespace {

using Engine::Json;
using JsonRecord::Member;

/// Notes, while a text is read, whether any part of it had to be given up.
class Salvager {
public:
    // Goes from true to false and not back, so one loss anywhere in the text marks the whole
    // profile.
    bool isWhole = true;

    /// Reads the member into the field, or leaves the field as it was.
    template <class T>
    void Read(const Json& object, const char* key, T& field) {
        Try([&] {
            // Read into a copy, so that an exception halfway through, as in a list with one bad
            // entry, cannot leave the field half filled.
            T value = field;
            JsonRecord::Read(object, key, value);
            field = std::move(value);
        });
    }

    /// Every entry that can be read, each by `readItem`, which returns none for one to leave out. How many were.
    template <class T>
    int ReadList(const Json& object, const char* key, std::vector<T>& list, auto readItem) {
        int leftOut = 0;
        Try([&] {
            const Json* member = Member(object, key);
            if (!member) return;
            // Throws when the member is no list. The outer Try catches that: the text is marked as
            // not whole, but leftOut stays 0, since nothing could be counted.
            for (const Json& item : member->get_ref<const Json::array_t&>()) {
                std::optional<T> entry;
                // Has its own Try, so a bad entry costs itself and not the rest: of three entries
                // with a broken second, two are kept and leftOut is 1.
                Try([&] { entry = readItem(item); });
                if (entry) list.push_back(std::move(*entry));
                leftOut += !entry;
            }
        });
        // Covers entries that readItem turned down without an exception, which Try would not
        // notice.
        isWhole &= leftOut == 0;
        return leftOut;
    }

    bool Try(auto read) {
        // Takes JSON errors as damage; other exceptions, such as running out of memory, pass
        // through.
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
    // Read without the salvager, unlike the members below: a JSON exception here leaves the
    // function, and ReadList counts the slime as left out. A bad name or material costs just that
    // member.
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

/// How many slimes the text held: each begins with its builder's version, which only a slime has.
int SlimesWritten(std::string_view text) {
    int count = 0;
    // Searches the raw text, so slimes that are missing from the parsed document are counted too.
    for (size_t at = text.find("\"BuilderVersion\""); at != text.npos; at = text.find("\"BuilderVersion\"", at + 1)) {
        ++count;
    }
    return count;
}

SaveData::Salvaged ReadProfile(const Json& root, Salvager& salvager) {
    SaveData::Salvaged salvaged;
    SaveData& data = salvaged.data;
    // Slimes alone are counted. Lost unlocks and favourites show just in isWhole.
    salvaged.lostSlimes = salvager.ReadList(root, "CreativeTriggersList", data.CreativeTriggersList,
                                            [&](const Json& slime) { return ReadSlime(slime, salvager); });
    // Throws for an entry that is no string, which leaves out that entry.
    const auto readId = [](const Json& id) { return std::optional(id.get<std::string>()); };
    salvager.ReadList(root, "UnlockedTriggers", data.UnlockedTriggers, readId);
    salvager.ReadList(root, "FavoriteTriggers", data.FavoriteTriggers, readId);
    return salvaged;
}

Json WriteSlime(const TriggerContainer& slime) {
    // Made a list from the start: with no sounds, a plain Json would be written as null and not as
    // [].
    Json sounds = Json::array();
    for (const TouchAudioEventInfo& sound : slime.TouchAudioEventInfos) {
        sounds.push_back({{"touchType", sound.touchType}, {"eventName", sound.eventName}});
    }
    // The names must stay the same as in ReadSlime, or a saved value would come back as its
    // default.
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
    Json document;
    const Engine::LostParts lost = Engine::SalvageJson(text, document, Engine::BadText::Replace);
    Salvager salvager;
    Salvaged salvaged = document.is_object() ? ReadProfile(document, salvager) : Salvaged{};
    // The last test is needed because a document that is no object is not walked at all, which
    // leaves the salvager's own note at true.
    salvaged.isWhole = salvager.isWhole && lost.empty() && document.is_object();
    // An entry of the list that the damage took whole is gone from the document too.
    const int lostEntries = int(std::ranges::count_if(lost, [](const std::string& part) {
        const std::string_view prefix = "/CreativeTriggersList/";
        // Takes paths to an entry itself: "/CreativeTriggersList/2" counts,
        // "/CreativeTriggersList/2/Name" does not, since that slime is still in the document and
        // ReadList decides on it.
        return part.starts_with(prefix) && part.find('/', prefix.size()) == part.npos;
    }));
    const int kept = int(salvaged.data.CreativeTriggersList.size());
    // Without the list, only what is left of each slime's first member can count them.
    const bool hasList = document.is_object() && document.contains("CreativeTriggersList");
    // The two counts overlap, so the larger is taken and not the sum. With 5 slimes in the text, 3
    // kept, 1 left out by ReadList and none lost in parsing, it is max(1 + 0, 5 - 3) = 2.
    salvaged.lostSlimes = std::max({salvaged.lostSlimes + lostEntries, SlimesWritten(text) - kept, 0});
    // A whole profile that just has no list keeps 0; the mark is for damage that left nothing to
    // count.
    if (!hasList && salvaged.lostSlimes == 0 && !salvaged.isWhole) salvaged.lostSlimes = Salvaged::UNCOUNTED;
    return salvaged;
}

std::string SaveData::ToJson() const {
    Json slimes = Json::array();
    for (const TriggerContainer& slime : CreativeTriggersList) slimes.push_back(WriteSlime(slime));
    const Json root = {{"CreativeTriggersList", std::move(slimes)},
                       {"UnlockedTriggers", UnlockedTriggers},
                       {"FavoriteTriggers", FavoriteTriggers}};
    // Bytes that are not UTF-8 are written as U+FFFD; by default dump throws on them, and the
    // profile would not be saved.
    return root.dump(1, '\t', false, Json::error_handler_t::replace);
}

std::string SaveData::ToString() const {
    return fmt::format("{} slimes, {} unlocks, {} favourites", CreativeTriggersList.size(), UnlockedTriggers.size(),
                       FavoriteTriggers.size());
}

}  // namespace Velmora::Scripts::PlayerProfile
