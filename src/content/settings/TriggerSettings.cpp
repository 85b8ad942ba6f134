/*
 * Builds trigger settings from an asset's JSON, or refuses them whole with a reason that names the
 * field at fault. `Read` runs `ReadChecked`, which takes the common members through `Fields`, then
 * descends into the in-game settings, whose concrete type follows from the trigger type. A check
 * that fails throws a `Refusal` from any depth; `Read` catches it and passes the reason to the
 * asset reader. The helpers therefore return only values that passed their checks, and need no
 * error results of their own.
 */
#include "content/settings/TriggerSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "content/settings/DeformerJson.h"
#include "engine/assets/AssetReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "platform/storage/Files.h"

using namespace Engine;
using Brenquil::VibrationPlugin::VibrationType;

namespace {

using Names = std::vector<std::string>;

constexpr int MIN_EQ = -80, MAX_EQ = 10;  // In dB.
constexpr size_t MAX_PRESETS = 16;        // Decorations or balls on one slime.
constexpr size_t MAX_PRELOADS = 64;

/// Settings that cannot be played, with the first field at fault, named from the top of the settings.
struct Refusal {
    std::string reason;
};

/// One object of the settings, which reads its members with their checks. A missing member takes its fallback,
/// unless it is required; a member of the wrong type, or out of range, refuses the settings.
class Fields {
public:
    // Refuses anything but an object, so the lookups below can rely on having one.
    Fields(const Json& json, std::string path) : json(json), path(std::move(path)) {
        if (!json.is_object()) throw Refusal{fmt::format("{} is {}, not a set of values", Path(), json.dump())};
    }

    const Json& Object() const { return json; }
    // Joins the names on the way down: inside `inGameSettings`, the key `kind` gives
    // "inGameSettings.kind". At the top, with no key, it gives "the settings".
    std::string Path(const char* key = nullptr) const {
        return key ? (path.empty() ? key : path + "." + key) : (path.empty() ? "the settings" : path);
    }

    [[noreturn]] void Refuse(const char* key, std::string_view fault) const {
        throw Refusal{fmt::format("{} {}", Path(key), fault)};
    }

    // Null means that the member is absent. A member holding a JSON null is found, and then fails
    // its type check.
    const Json* Find(const char* key) const {
        const auto member = json.find(key);
        return member == json.end() ? nullptr : &*member;
    }
    const Json& Required(const char* key) const {
        if (const Json* member = Find(key)) return *member;
        Refuse(key, "is missing");
    }

    // The fallback is returned without a range check, so a caller may pass one outside `min` to
    // `max`.
    int Whole(const char* key, int fallback, int min, int max) const {
        const Json* member = Find(key);
        if (!member) return fallback;
        // A number written as 2.0 is refused too, since JSON parsing makes it a float.
        if (!member->is_number_integer()) Refuse(key, fmt::format("is {}, not a whole number", member->dump()));
        // Read in 64 bits so that 4294967297 is refused as out of range, where an `int` would wrap
        // it to 1.
        const auto value = member->get<int64_t>();
        if (value < min || value > max) Refuse(key, fmt::format("is {}, outside {} to {}", value, min, max));
        return int(value);
    }

    // Accepts each integer from 0 to `last`, so it suits only enums whose values run from 0
    // without gaps. `TriggerAvailabilityType` skips 2 and is read without it.
    template <class Enum>
    Enum Choice(const char* key, Enum fallback, Enum last) const {
        return Enum(Whole(key, int(fallback), 0, int(last)));
    }

    bool Flag(const char* key, bool fallback) const {
        const Json* member = Find(key);
        if (!member) return fallback;
        if (!member->is_boolean()) Refuse(key, fmt::format("is {}, not true or false", member->dump()));
        return member->get<bool>();
    }

    std::string Text(const char* key, std::string fallback = {}) const {
        const Json* member = Find(key);
        if (!member) return fallback;
        if (!member->is_string()) Refuse(key, fmt::format("is {}, not a text", member->dump()));
        return member->get<std::string>();
    }

    /// The name of another object or a resource, which must be given.
    std::string Name(const char* key) const {
        // Goes first because `Text` would turn a missing member into an empty text, and the reason
        // would then say "is empty" instead of "is missing".
        Required(key);
        std::string name = Text(key);
        if (name.empty()) Refuse(key, "is empty");
        return name;
    }

    Names Texts(const char* key, size_t max) const {
        const Json* member = Find(key);
        if (!member) return {};
        if (!member->is_array()) Refuse(key, fmt::format("is {}, not a list", member->dump()));
        // The size is checked before anything is copied, so an oversized list costs no more than
        // its parsing.
        if (member->size() > max) Refuse(key, fmt::format("holds {} names, more than {}", member->size(), max));
        Names names;
        for (const Json& name : *member) {
            if (!name.is_string()) Refuse(key, fmt::format("holds {}, not a name", name.dump()));
            names.push_back(name.get<std::string>());
        }
        return names;
    }

    /// Up to four channels, each from 0 to 1; those that it lacks come from `fallback`.
    Color Tint(const char* key, Color fallback) const {
        // `fallback` is a copy that the channels overwrite in turn: [1, 0.5] over white gives (1,
        // 0.5, 1, 1). An empty list is refused rather than read as the fallback.
        const Json* member = Find(key);
        if (!member) return fallback;
        if (!member->is_array() || member->empty() || member->size() > 4) {
            Refuse(key, fmt::format("is {}, not a colour", member->dump()));
        }
        for (size_t i = 0; i < member->size(); ++i) {
            const Json& channel = (*member)[i];
            // The type test must come first, as `get<double>` on a text would throw the JSON
            // library's own exception, which `Read` does not catch.
            if (!channel.is_number() || !(channel.get<double>() >= 0 && channel.get<double>() <= 1)) {
                Refuse(key, fmt::format("holds {}, not a channel from 0 to 1", channel.dump()));
            }
            fallback[int(i)] = channel.get<float>();
        }
        return fallback;
    }

    // For a member that must be there; test with `Find` first when it is optional.
    Fields Inner(const char* key) const { return Fields(Required(key), Path(key)); }

private:
    // Refers into the parsed document, which must outlive this object and the ones made by
    // `Inner`.
    const Json& json;
    std::string path;
};

// Compares with the named patterns rather than a range, so a new pattern must be added to this
// list before settings can use it.
bool IsKnownPattern(int value) {
    constexpr VibrationType patterns[] = {VibrationType::None,
                                          VibrationType::Standard,
                                          VibrationType::Alert,
                                          VibrationType::Peek,
                                          VibrationType::Pop,
                                          VibrationType::Cancel,
                                          VibrationType::TryAgain,
                                          VibrationType::Failed,
                                          VibrationType::NotificationSuccess,
                                          VibrationType::NotificationWarning,
                                          VibrationType::NotificationError,
                                          VibrationType::ImpactLight,
                                          VibrationType::ImpactMedium,
                                          VibrationType::ImpactHeavy,
                                          VibrationType::Selection};
    return std::ranges::count(patterns, VibrationType(value)) > 0;
}

/// The kind of in-game settings that each type of trigger carries.
std::string_view KindOf(TriggerType type) {
    switch (type) {
        case TriggerType::Trigger2D: return "2D";
        case TriggerType::Trigger3D: return "3D";
        case TriggerType::User3DTrigger: return "User";
        case TriggerType::Photo3DTrigger: return "Photo";
        case TriggerType::None: break;
    }
    // Matches no settings, because `Name` never returns an empty kind.
    return "";
}

std::shared_ptr<TriggerInGameSettingsBase> ReadPicture(AssetReader& reader, const Fields& fields) {
    auto picture = std::make_shared<TriggerInGameSettings2D>();
    picture->inGameImage = reader.Load<Sprite>(fields.Name("inGameImage"));
    picture->imageColor = fields.Tint("imageColor", WHITE);
    return picture;
}

// The slime kinds differ only in the type that is created; their members are read alike.
template <class Kind>
std::shared_ptr<TriggerInGameSettingsBase> ReadSlime(AssetReader& reader, const Fields& fields) {
    auto slime = std::make_shared<Kind>();
    const Json& deformer = fields.Required("slimeSettings");
    // Must precede the reading below, which quietly replaces a mistyped member with its default
    // instead of reporting it.
    if (const std::string fault = FaultInDeformerSettings(deformer); !fault.empty()) {
        throw Refusal{fmt::format("{}: {}", fields.Path("slimeSettings"), fault)};
    }
    // Fills the shared settings only. A user's slime still has no private copy after this, and
    // needs `CreateSlimeSettingsInstance` before its `GetSlimeSettings` gives anything.
    slime->slimeSettings->meshDeformerSettings = ReadDeformerSettings(deformer);
    slime->slimeMaterial = reader.Load<Material>(fields.Name("slimeMaterial"));
    // Optional, unlike the slime's own material: `Text` passes a missing name on as an empty one,
    // where `Name` would refuse.
    slime->backgroundMaterial = reader.Load<Material>(fields.Text("backgroundMaterial"));
    slime->decorationPresetIds = fields.Texts("decorationPresetIds", MAX_PRESETS);
    slime->physicsObjectPresetIds = fields.Texts("physicsObjectPresetIds", MAX_PRESETS);
    return slime;
}

std::shared_ptr<TriggerInGameSettingsBase> ReadInGameSettings(AssetReader& reader, const Fields& fields,
                                                              TriggerType type) {
    const std::string kind = fields.Name("kind");
    // The kind is stored beside the trigger type and must agree with it: type 1 wants "2D" and
    // type 3 wants "User".
    if (kind != KindOf(type)) {
        fields.Refuse("kind", fmt::format("is {}, where triggerType {} wants {}", kind, int(type), KindOf(type)));
    }
    if (kind == "2D") return ReadPicture(reader, fields);
    if (kind == "3D") return ReadSlime<TriggerInGameSettings3D>(reader, fields);
    if (kind == "User") return ReadSlime<TriggerInGameSeetingsUser>(reader, fields);
    // Only "Photo" can be left, since the kind has matched one of the four that `KindOf` gives for
    // types 1 to 4.
    return ReadSlime<TriggerInGameSettingsPhoto>(reader, fields);
}

std::shared_ptr<TriggerSettings> ReadChecked(AssetReader& reader) {
    const Fields fields(reader.Fields(), "");
    auto settings = std::make_shared<TriggerSettings>();
    // Without this a missing type would take the fallback 0, which is `None` and skips the range
    // check that starts at 1.
    fields.Required("triggerType");
    settings->triggerType = TriggerType(fields.Whole("triggerType", 0, 1, int(TriggerType::Photo3DTrigger)));
    // A missing id takes the asset's name, but one given as an empty text is refused below.
    settings->id = fields.Text("id", reader.Name());
    if (settings->id.empty()) fields.Refuse("id", "is empty");
    settings->version = fields.Whole("version", settings->version, 0, INT32_MAX);
    settings->storageType = fields.Choice("storageType", settings->storageType, StorageType::Embeded);
    settings->soundBank = fields.Text("soundBank");
    // An empty name is allowed and leaves the trigger without a bank; any other must pass as a
    // plain file name.
    if (!settings->soundBank.empty() && !Platform::Files::IsPlainName(settings->soundBank)) {
        fields.Refuse("soundBank", fmt::format("is \"{}\", which cannot name a sound bank", settings->soundBank));
    }
    // The whole group may be missing, but when present it must be an object. A band that it lacks
    // is 0 dB, and one of 11 is refused.
    if (fields.Find("musicSettings")) {
        const Fields equaliser = fields.Inner("musicSettings");
        settings->musicSettings = {equaliser.Whole("low", 0, MIN_EQ, MAX_EQ), equaliser.Whole("mid", 0, MIN_EQ, MAX_EQ),
                                   equaliser.Whole("high", 0, MIN_EQ, MAX_EQ)};
    }
    // The full range of `int` is let through here, so that an unknown number is refused as no
    // pattern rather than as out of range.
    const int pattern = fields.Whole("vibrationType", 0, INT32_MIN, INT32_MAX);
    if (!IsKnownPattern(pattern)) fields.Refuse("vibrationType", fmt::format("is {}, which is no pattern", pattern));
    settings->vibrationType = VibrationType(pattern);
    settings->category = fields.Choice("category", settings->category, TriggerCategory::Decorated);
    // Any other value counts as free.
    settings->triggerAvailabilityType =
        TriggerAvailabilityType(fields.Whole("triggerAvailabilityType", 0, INT32_MIN, INT32_MAX));
    settings->isClearable = fields.Flag("isClearable", false);

    const Fields inGame = fields.Inner("inGameSettings");
    settings->inGameSettings = ReadInGameSettings(reader, inGame, settings->triggerType);
    if (!settings->inGameSettings) return nullptr;
    // Read here once for all kinds, as the effect belongs to their common base. A new effect added
    // after `PromoPopup` would be refused until this limit moves.
    settings->inGameSettings->effectType =
        inGame.Choice("effectType", EffectsData::EffectsType::None, EffectsData::EffectsType::PromoPopup);
    // `Texts` checks the whole list before the loop starts, so a bad entry refuses the settings
    // before anything is preloaded.
    for (const std::string& resource : fields.Texts("preload", MAX_PRELOADS)) {
        reader.Preload<Sprite, Material, Texture, Mesh>(resource);
    }
    return settings;
}

}  // namespace

std::shared_ptr<TriggerSettings> TriggerSettings::Read(AssetReader& reader) {
    try {
        // Half-read settings never get out: a throw releases them, and the caller receives what
        // `Fail` returns.
        return ReadChecked(reader);
    } catch (const Refusal& refusal) {
        return reader.Fail(refusal.reason);
    }
}
