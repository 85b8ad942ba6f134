/*
 * Gives checked access to JSON recipes and remembers what was read. Each `Recipe` points at one
 * JSON node, or at nothing for a field left out, and shares a `Library` with all others that came
 * from the same `Open`. Reading steps down through `operator[]`, `Items` and `Fields`, loads
 * referenced files on the way and notes keys and references by the node's address.
 * `RejectUnknownKeys` later walks the same nodes and compares, so it has to run after the reads,
 * and parsed documents must not change.
 */
#include "bake/core/Recipe.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/core/Files.h"

namespace Bake {

/// What one job has opened and read.
struct Recipe::Library {
    std::filesystem::path folder;
    // Parsed once each. The map never moves its values, which matters because recipes and the
    // three tables below point into them.
    std::map<std::string, Json> documents;
    std::map<const Json*, std::set<std::string>> askedKeys;
    // Texts that were used as a reference to a file or folder. The final check enters these and
    // leaves other texts alone.
    std::set<const Json*> followed;
    // Nodes at which the final check stops, with everything below them.
    std::set<const Json*> lenient;
};

namespace {

bool IsWithin(const Json& value, Range range) {
    return value.is_number() && value.get<float>() >= range.least && value.get<float>() <= range.most;
}

// "#ff88bb" gains "ff" and becomes opaque. Its bits are then 0xff88bbff, which split into 255,
// 136, 187 and 255 and give about 1, 0.53, 0.73 and 1. The length and digits are checked first, so
// `stoul` cannot throw.
std::optional<glm::vec4> ParseColour(std::string text) {
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        return {};
    const auto bits = std::stoul(text.substr(1), nullptr, 16);
    return glm::vec4(bits >> 24, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255) / 255.0f;
}

}  // namespace

Recipe::Recipe(std::shared_ptr<Library> library, std::vector<std::string> files, std::string field, const Json* value)
    : library(std::move(library)), files(std::move(files)), field(std::move(field)), value(value) {}

Recipe Recipe::Open(const std::string& dataFolder, const std::string& name) {
    return Recipe(std::make_shared<Library>(Library{dataFolder}), {}, "", nullptr).Load(name);
}

Recipe Recipe::Load(const std::string& name) const {
    // `files` is the chain that led here, so a.json, b.json, a.json fails at the third step. Two
    // branches may still use the same file.
    if (std::ranges::count(files, name) > 0) Fail("a recipe that does not lead back to this one");
    auto [document, isNew] = library->documents.try_emplace(name);
    try {
        if (isNew) document->second = Json::parse(ReadFile(library->folder / name));
    } catch (const Json::exception& error) {
        throw Error(fmt::format("{}: expected JSON: {}", name, error.what()));
    }
    Recipe loaded(library, files, "", &document->second);
    loaded.files.push_back(name);
    return loaded;
}

// Returns the recipe itself unless it is a text ending in ".json". That includes a missing field,
// so callers still have to check what they get.
Recipe Recipe::Followed() const {
    if (!IsText() || !Text().ends_with(".json")) return *this;
    if (!std::filesystem::is_regular_file(library->folder / Text())) Fail("a recipe file that exists");
    library->followed.insert(value);
    return Load(Text());
}

Recipe Recipe::Member(const std::string& key) const {
    // A missing parent gives a missing member instead of an error, so `recipe["beads"]["size"]`
    // can still use its fallback. The path is kept, and a required read then names "beads.size".
    const Json* member = value && value->contains(key) ? &value->at(key) : nullptr;
    return {library, files, field.empty() ? key : field + "." + key, member};
}

Recipe Recipe::operator[](const std::string& key) const {
    const Recipe object = Followed();
    if (object && !object.value->is_object()) object.Fail("an object");
    // Noted whether or not the file has the key, so that the message about an unknown key can list
    // optional ones too.
    library->askedKeys[object.value].insert(key);
    return object.Member(key);
}

bool Recipe::IsText() const {
    return value && value->is_string();
}

// As in the other reads, the fallback serves only a field that is left out. A wrong value fails in
// spite of it, and so does a written `null`. The fallback itself is not held to the range.
float Recipe::Number(Range range, std::optional<float> fallback) const {
    if (!value && fallback) return *fallback;
    if (!value || !IsWithin(*value, range)) Fail(fmt::format("a number from {} to {}", range.least, range.most));
    return value->get<float>();
}

int Recipe::Integer(Range range, std::optional<int> fallback) const {
    if (!value && fallback) return *fallback;
    // 2.0 is refused, because JSON parses it as a floating-point number.
    if (!value || !value->is_number_integer() || !IsWithin(*value, range)) {
        Fail(fmt::format("a whole number from {} to {}", range.least, range.most));
    }
    return value->get<int>();
}

bool Recipe::Flag(bool fallback) const {
    if (value && !value->is_boolean()) Fail("true or false");
    return value ? value->get<bool>() : fallback;
}

std::string Recipe::Text(std::optional<std::string> fallback) const {
    if (!value && fallback) return *fallback;
    if (!IsText()) Fail("a text");
    return value->get<std::string>();
}

glm::vec2 Recipe::Pair(Range range, std::optional<glm::vec2> fallback) const {
    if (!value && fallback) return *fallback;
    if (!value || !value->is_array() || value->size() != 2) Fail("a list of two numbers");
    const auto items = Items();
    return {items[0].Number(range), items[1].Number(range)};
}

glm::vec4 Recipe::Colour(std::optional<std::string> fallback) const {
    // A value that is present but no text fails even when there is a fallback, which is itself a
    // colour text and parsed the same way.
    const auto colour = ParseColour(IsText() ? Text() : value ? "" : fallback.value_or(""));
    if (!colour) Fail("a colour such as \"#ff88bb\"");
    return *colour;
}

std::vector<glm::vec4> Recipe::Colours(std::optional<std::string> fallback) const {
    // Anything but a list goes to `Colour`, which also deals with the fallback and the errors.
    if (!value || !value->is_array()) return {Colour(fallback)};
    std::vector<glm::vec4> colours;
    for (const Recipe& item : SomeItems()) colours.push_back(item.Colour());
    return colours;
}

int Recipe::Choice(const std::vector<std::string>& names, std::optional<int> fallback) const {
    if (!value && fallback) return *fallback;
    const auto found = IsText() ? std::ranges::find(names, Text()) : names.end();
    if (found == names.end()) Fail(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::vector<Recipe> Recipe::Items() const {
    std::vector<Recipe> items;
    if (IsText() && Text().ends_with('/')) {
        // Every file below the folder is loaded, whatever its extension, and must hold JSON. Each
        // starts a new field path of its own.
        for (const auto& name : ListFiles(library->folder / Text())) items.push_back(Load(Text() + name));
        if (items.empty()) Fail("a folder of recipes");
        library->followed.insert(value);
    } else if (value) {
        if (!value->is_array()) Fail("a list");
        // `items.size()` is still the index of the item being added, which gives "beads[0]",
        // "beads[1]" and so on.
        for (const Json& item : *value)
            items.push_back({library, files, fmt::format("{}[{}]", field, items.size()), &item});
    }
    return items;
}

std::vector<Recipe> Recipe::SomeItems() const {
    auto items = Items();
    if (items.empty()) Fail("a list of at least one item");
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Fields() const {
    std::vector<std::pair<std::string, Recipe>> fields;
    const Recipe object = Followed();
    if (!object) return fields;
    if (!object.value->is_object()) object.Fail("an object");
    // Going through `operator[]` marks each key as asked for, so here any key is allowed, while
    // the values below are still checked.
    for (const auto& item : object.value->items()) fields.emplace_back(item.key(), object[item.key()]);
    return fields;
}

const Json& Recipe::Verbatim() const {
    if (!value) Fail("a value");
    // The caller reads the bare JSON, where requests for keys cannot be noted.
    library->lenient.insert(value);
    return *value;
}

std::string Recipe::FileBytes() const {
    if (!std::filesystem::is_regular_file(library->folder / Text())) Fail("a file that exists");
    return ReadFile(library->folder / Text());
}

std::string Recipe::Name() const {
    return std::filesystem::path(Followed().files.back()).stem();
}

std::string Recipe::Where() const {
    return field.empty() ? files.back() : files.back() + ": " + field;
}

void Recipe::Fail(const std::string& expected) const {
    constexpr size_t LONGEST_QUOTE = 60;
    // Cut so that a large object does not swamp the message.
    const std::string found = value ? value->dump().substr(0, LONGEST_QUOTE) : "nothing";
    throw Error(fmt::format("{}: expected {}, found {}", Where(), expected, found));
}

void Recipe::AllowUnreadKeys() const {
    // Marks the object behind a reference, not the text that names it, so the check still follows
    // the reference and stops there.
    library->lenient.insert(Followed().value);
}

// Goes by what the value turned out to be: a missing or lenient one ends the walk, a followed text
// leads into its file or folder, and lists and objects are searched item by item. Other values
// have no keys.
void Recipe::RejectUnknownKeys() const {
    const bool isReference = library->followed.contains(value);
    if (!value || library->lenient.contains(value)) return;
    // The library returns the document it parsed before, so the nodes have the addresses under
    // which their keys were noted.
    if (isReference && Text().ends_with(".json")) return Load(Text()).RejectUnknownKeys();
    if (isReference || value->is_array()) {
        for (const Recipe& item : Items()) item.RejectUnknownKeys();
    } else if (value->is_object()) {
        // An object that nobody looked into gets an empty set here, so its first key is rejected.
        const auto& asked = library->askedKeys[value];
        for (const auto& item : value->items()) {
            // `operator[]` would note the key as asked for, and none would ever be unknown.
            const Recipe member = Member(item.key());
            if (!asked.contains(item.key())) {
                throw Error(fmt::format("{}: unknown key, expected one of {}", member.Where(), fmt::join(asked, ", ")));
            }
            member.RejectUnknownKeys();
        }
    }
}

}  // namespace Bake
