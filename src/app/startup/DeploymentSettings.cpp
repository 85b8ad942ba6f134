/*
 * Turns the settings files into one typed record. `EachField` is the sole table that ties keys to
 * fields, and checking, parsing and the overlay test all walk it, so a new setting needs a line
 * there as well as a field and a shipped key. `Load` reads and checks the shipped document, then
 * takes each overlay through `CheckKeys`, merges it into `overlaid`, rebuilds the record with
 * `Parse` and tests it with `CheckValues`. The documents, the record and the warnings are
 * file-wide state with no lock, so a `Load` must not overlap with readers on other threads.
 */
#include "app/startup/DeploymentSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/core/Json.h"
#include "platform/storage/Files.h"

namespace Velmora {
namespace {

using Engine::Failure;
using Engine::Json;

// The length is exact and counted in bytes, not characters: a letter outside ASCII takes two or
// more.
constexpr size_t SALT_BYTES = 13;

// The two documents stay apart rather than being merged into one. That lets a value fall back to
// the shipped one when an overlay removes it, and lets `IsOverlaidAt` tell where a value came
// from.
Json shipped;
Json overlaid;
// `IsOverlaidAt` recognises fields by their address in this object, so `Load` assigns to it and
// never replaces it.
DeploymentSettings::Settings current;
std::vector<std::string> warnings;

/// Each field of the record with its key. `Load` holds it to the shipped file, key for key, both ways.
template <class Record, class Visit>
void EachField(Record& settings, Visit&& visit) {
    // The fields are of four types, string, bool, int and optional int, so a visitor has to be
    // generic and branch on the type.
    visit("debug.slimePanel", settings.debug.slimePanel);

    visit("storage.provider", settings.storage.provider);
    visit("storage.url", settings.storage.url);
    visit("storage.downloadSeconds", settings.storage.downloadSeconds);
    visit("storage.reserveMb", settings.storage.reserveMb);

    auto& modules = settings.modules;
    visit("modules.IsUseFirebase", modules.IsUseFirebase);
    visit("modules.isEnableAnalytics", modules.isEnableAnalytics);
    visit("modules.isEnableAds", modules.isEnableAds);
    visit("modules.isEnableLocalPush", modules.isEnableLocalPush);
    visit("modules.isEnableFabricCrashlytics", modules.isEnableFabricCrashlytics);
    visit("modules.isEnableCloudStorage", modules.isEnableCloudStorage);
    visit("modules.isEnableRemoteConfig", modules.isEnableRemoteConfig);
    visit("modules.isEnableRemoteLocalizationFromConfig", modules.isEnableRemoteLocalizationFromConfig);
    visit("modules.isEnableAppsFlyer", modules.isEnableAppsFlyer);
    visit("modules.isEnableFireBase", modules.isEnableFireBase);
    visit("modules.isEnableFacebook", modules.isEnableFacebook);

    visit("analytics.url", settings.analytics.url);
    visit("analytics.attributionKey", settings.analytics.attributionKey);
    visit("deepLink", settings.deepLink);
    visit("playScreen", settings.playScreen);

    visit("device.opener", settings.device.opener);
    visit("device.scheduler", settings.device.scheduler);
    visit("device.picturesDir", settings.device.picturesDir);
    visit("device.contactsDir", settings.device.contactsDir);
    visit("device.simState", settings.device.simState);

    auto& links = settings.links;
    visit("links.terms", links.terms);
    visit("links.privacy", links.privacy);
    visit("links.license", links.license);
    visit("links.shareApp", links.shareApp);
    visit("links.invite", links.invite);
    visit("links.store", links.store);
    visit("links.partnerPopup", links.partnerPopup);
    visit("links.mirrowen", links.mirrowen);
    visit("links.dravelo", links.dravelo);
    visit("links.videoAd", links.videoAd);

    visit("ads.testMode", settings.ads.testMode);
    // The pairs hold pointers so that the visitor reaches the record's own accounts, not copies.
    // For the network "adMob" and the id "banner" the key is "ads.adMob.banner".
    for (auto [network, account] : {std::pair{"adMob", &settings.ads.adMob}, {"vidnet", &settings.ads.vidnet}}) {
        const auto key = [network](const char* id) { return fmt::format("ads.{}.{}", network, id); };
        visit(key("appId"), account->appId);
        visit(key("rewarded"), account->rewarded);
        visit(key("interstitial"), account->interstitial);
        visit(key("banner"), account->banner);
    }

    visit("protection.salt", settings.protection.salt);
}

// Walks one level per dot: for "storage.url" it finds "storage" in the root, then "url" inside
// that. Gives null when a step is absent or when its parent is not an object. A key that is
// present with a JSON null still gives a pointer. The pointer aims into `root` and lasts only
// until that document changes.
const Json* Find(const Json& root, std::string_view key) {
    const size_t dot = key.find('.');
    const auto found = root.find(std::string(key.substr(0, dot)));
    if (found == root.end()) return nullptr;
    return dot == key.npos ? &*found : Find(*found, key.substr(dot + 1));
}

/// "FILE, line N: what is wrong", for a person who edits the file by hand.
std::string SyntaxFailure(const std::string& file, std::string_view text, const std::string& parserFailure) {
    // The text is parsed a second time because the first failure arrives as mere text, while the
    // exception carries the byte offset from which the line is counted.
    try {
        [[maybe_unused]] const Json parsed = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // For the text "{", newline, "x" the error is at byte 3, so `end` is 2, one newline lies
        // before it, and the line is 2. The clamp matters for an error at the end of the input,
        // whose offset can lie past the text.
        const size_t end = std::min(text.size(), error.byte > 0 ? error.byte - 1 : 0);  // `byte` counts from 1.
        const auto line = 1 + std::count(text.begin(), text.begin() + ptrdiff_t(end), '\n');
        // The parser's own text: "[json.exception.parse_error.101] parse error at line 1, column 2: what is wrong".
        const std::string what = error.what();
        // The search starts at "parse error" with a space, which skips the bracketed prefix, where
        // the words are joined by an underscore. If the parser's wording differs, both searches
        // give `npos` and the whole text is kept.
        const size_t where = what.find(": ", what.find("parse error"));
        return fmt::format("{}, line {}: {}", file, line, where == what.npos ? what : what.substr(where + 2));
    } catch (const Json::exception&) {
    }
    // Reached when the second parse raises no syntax error, such as when a number is out of range.
    // There is no offset then, so the first message stands without a line.
    return fmt::format("{}: {}", file, parserFailure);
}

Engine::Result<Json> ReadObject(const std::string& file) {
    const auto text = Platform::Files::Read(file, Platform::Files::MiB);
    if (!text) return Failure{text.Error()};
    auto document = Engine::ParseJson(*text);
    if (!document) return Failure{SyntaxFailure(file, *text, document.Error())};
    // An array or a bare number is valid JSON but has no keys, and as a merge patch it would
    // replace the whole overlay instead of adding to it.
    if (!document->is_object()) return Failure{file + ": expected a JSON object"};
    return document;
}

/// An integer setting takes a whole number that its field can hold: JSON's numbers are fractions too, and unbounded.
Engine::Result<> CheckWhole(const std::string& key, const Json& value) {
    constexpr int64_t LEAST = std::numeric_limits<int>::min();
    constexpr int64_t MOST = std::numeric_limits<int>::max();
    // Unsigned comes first because `is_number_integer` is true for it too, and
    // 18446744073709551615 read as `int64_t` would turn into -1 and pass. A number written as 3.0
    // is a fraction to the parser and is refused.
    const bool isWhole = value.is_number_unsigned()  ? value.get<uint64_t>() <= uint64_t(MOST)
                         : value.is_number_integer() ? value.get<int64_t>() >= LEAST && value.get<int64_t>() <= MOST
                                                     : false;
    if (!isWhole) return Failure{fmt::format("\"{}\" must be a whole number from {} to {}", key, LEAST, MOST)};
    return {};
}

/// Takes out of the overlay each key that the shipped file lacks, and names it.
void DropUnknownKeys(Json& overlay, const Json& defaults, const std::string& prefix, std::vector<std::string>& names) {
    for (auto entry = overlay.begin(); entry != overlay.end();) {
        const std::string name = entry.key();
        const auto model = defaults.find(name);
        if (model == defaults.end()) {
            names.push_back(prefix + name);
            // `erase` returns the next entry, so the loop advances by itself only past entries
            // that it keeps.
            entry = overlay.erase(entry);
            continue;
        }
        // Goes deeper only where both sides are sections. A section set to a plain value, or the
        // reverse, stays in place for `CheckKeys` to refuse. An unknown section is dropped whole
        // and named once.
        if (entry->is_object() && model->is_object()) DropUnknownKeys(*entry, *model, prefix + name + '.', names);
        ++entry;
    }
}

/// An overlay may set only what ships, to a value of the same type. A setting that ships as null is an optional whole
/// number.
Engine::Result<> CheckKeys(const Json& overlay, const Json& defaults, const std::string& prefix) {
    for (const auto& [name, value] : overlay.items()) {
        if (!defaults.contains(name)) return Failure{fmt::format("\"{}{}\" is not a setting", prefix, name)};
        // In a merge patch null means removal, so it is allowed for a setting of any type, and for
        // a whole section.
        if (value.is_null()) continue;
        const Json& model = defaults[name];
        // The type name "number" covers whole numbers and fractions alike, which is why
        // `CheckWhole` follows. As a `string_view` it is compared by its characters, not by its
        // address.
        const std::string_view expected = model.is_null() ? "number" : model.type_name();
        if (value.type_name() != expected) {
            return Failure{fmt::format("\"{}{}\" must be of type {}", prefix, name, expected)};
        }
        if (model.is_null() || model.is_number_integer()) {
            if (auto whole = CheckWhole(prefix + name, value); !whole) return whole;
        }
        if (!value.is_object()) continue;
        if (auto checked = CheckKeys(value, model, prefix + name + '.'); !checked) return checked;
    }
    return {};
}

/// Every value that ships, as dotted keys.
void CollectKeys(const Json& section, const std::string& prefix, std::set<std::string>& keys) {
    for (const auto& [name, value] : section.items()) {
        // Only sections are entered. Null counts as a value here, so optional settings are
        // collected too.
        if (value.is_object()) {
            CollectKeys(value, prefix + name + '.', keys);
        } else {
            keys.insert(prefix + name);
        }
    }
}

/// The shipped file and the record hold the same keys, of the same types.
Engine::Result<> CheckShipped() {
    // Starts with all the shipped keys and loses each one that a field claims. What is left at the
    // end is a key that no field reads.
    std::set<std::string> unread;
    CollectKeys(shipped, "", unread);
    std::string failure;
    // `current` serves only for the types of its fields here; their values are not looked at.
    EachField(current, [&](const std::string& key, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        const Json* value = Find(shipped, key);
        const bool fits = value && (std::is_same_v<Field, std::string>          ? value->is_string()
                                    : std::is_same_v<Field, bool>               ? value->is_boolean()
                                    : std::is_same_v<Field, std::optional<int>> ? value->is_null()
                                                                                : value->is_number_integer());
        if (!fits && failure.empty()) failure = fmt::format("\"{}\" is missing or of another type", key);
        unread.erase(key);
    });
    // Surplus keys are reported only if no field failed, so a misspelt key in the shipped file
    // shows up first as the missing one. The set is sorted, so the same file gives the same
    // message each time.
    if (failure.empty() && !unread.empty()) failure = fmt::format("\"{}\" is not a setting", *unread.begin());
    if (!failure.empty()) return Failure{failure};
    return {};
}

// The overlay wins over the shipped value. Merging erases keys set to null, so `overlaid` holds no
// null that could hide a shipped value. `none` is static because a reference to it is returned.
const Json& Value(std::string_view key) {
    static const Json none;
    if (const Json* value = Find(overlaid, key)) return *value;
    const Json* value = Find(shipped, key);
    return value ? *value : none;
}

// Builds a fresh record from both documents, so nothing of an earlier parse lingers in it.
DeploymentSettings::Settings Parse() {
    DeploymentSettings::Settings settings;
    EachField(settings, [](const std::string& key, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        const Json& value = Value(key);
        if constexpr (std::is_same_v<Field, std::string>) {
            field = value.is_string() ? value.get<std::string>() : "";
        } else if constexpr (std::is_same_v<Field, bool>) {
            // Comparing with `true` gives false for a value that is no boolean, where `get<bool>`
            // would throw.
            field = value == true;
        } else if constexpr (std::is_same_v<Field, std::optional<int>>) {
            // Such a setting ships as null and so stays empty until an overlay gives it a number.
            field = value.is_number_integer() ? std::optional(value.get<int>()) : std::nullopt;
        } else {
            // `get` throws on a value that is not a number, so `CheckShipped` has to succeed
            // before `Parse` runs.
            field = value.get<int>();
        }
    });
    return settings;
}

// Judges the combined record, once for the shipped file and again after each overlay, so the
// shipped values must pass by themselves.
Engine::Result<> CheckValues(const DeploymentSettings::Settings& settings) {
    const std::string& provider = settings.storage.provider;
    if (provider != "Firebase" && provider != "AWS")
        return Failure{R"("storage.provider" must be "Firebase" or "AWS")"};
    for (const auto& [key, url] :
         {std::pair{"storage.url", &settings.storage.url}, {"analytics.url", &settings.analytics.url}}) {
        // Only the storage may lie in local files: "file:/srv/data" passes for `storage.url` and
        // fails for `analytics.url`. An empty address passes for both. The schemes are compared
        // with regard to case.
        const bool isFile = key == std::string_view("storage.url") && url->starts_with("file:");
        if (!url->empty() && !isFile && !url->starts_with("http://") && !url->starts_with("https://")) {
            return Failure{fmt::format("\"{}\" is not an address that can be used", key)};
        }
    }
    if (settings.protection.salt.size() != SALT_BYTES) {
        return Failure{fmt::format("\"protection.salt\" must be {} bytes long", SALT_BYTES)};
    }
    return {};
}

}  // namespace

Engine::Result<> DeploymentSettings::Load(const std::string& shippedFile, const std::vector<std::string>& overlayFiles,
                                          const std::string& usersOwnFile) {
    warnings.clear();
    auto defaults = ReadObject(shippedFile);
    if (!defaults) return Failure{defaults.Error()};
    shipped = std::move(*defaults);
    // Drops the overlays of an earlier `Load`. It must be an object, not null, for an empty patch
    // to leave it as a section without keys.
    overlaid = Json::object();
    auto checked = CheckShipped();
    // `current` is assigned before it is checked, so after a failed `Load` it can hold the values
    // that were refused.
    if (checked) checked = CheckValues(current = Parse());
    if (!checked) return Failure{shippedFile + ": " + checked.Error()};

    std::vector<std::string> files = overlayFiles;
    // Later files override earlier ones, so in front the user's file yields to the rest: if it
    // sets `ads.testMode` to true and another overlay sets false, the result is false.
    if (!usersOwnFile.empty()) files.insert(files.begin(), usersOwnFile);
    for (const std::string& file : files) {
        auto overlay = ReadObject(file);
        if (!overlay) return Failure{overlay.Error()};
        // Compares addresses, not names, so the same path listed again among the overlays gets the
        // strict treatment there.
        if (!usersOwnFile.empty() && &file == &files.front()) {
            std::vector<std::string> unknown;
            DropUnknownKeys(*overlay, shipped, "", unknown);
            for (const std::string& key : unknown) {
                warnings.push_back(fmt::format("{}: \"{}\" is not a setting, and is ignored", file, key));
            }
        }
        // Runs after the unknown keys of the user's file are gone, since it would refuse them.
        checked = CheckKeys(*overlay, shipped, "");
        if (checked) {
            // Merged and checked file by file, so that a failure names the file that brought it
            // about.
            overlaid.merge_patch(*overlay);
            checked = CheckValues(current = Parse());
        }
        if (!checked) return Failure{file + ": " + checked.Error()};
    }
    return {};
}

const DeploymentSettings::Settings& DeploymentSettings::Current() {
    // The reference stays valid across loads, but the next `Load` changes the values behind it.
    return current;
}

const std::vector<std::string>& DeploymentSettings::Warnings() {
    return warnings;
}

// Finds the key by comparing addresses, so the field must belong to `Current()` itself; one in a
// copy gives false. A value that an overlay sets to the same as the shipped one still counts as
// overlaid.
bool DeploymentSettings::IsOverlaidAt(const void* field) {
    bool isOverlaid = false;
    EachField(current, [&](const std::string& key, const auto& member) {
        if (&member == field) isOverlaid = Find(overlaid, key) != nullptr;
    });
    return isOverlaid;
}

}  // namespace Velmora
