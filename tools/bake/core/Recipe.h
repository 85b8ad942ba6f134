#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Bake {

using Json = nlohmann::json;

/// The values that a number may take, both ends included.
struct Range {
    float least;
    float most;
};

/// A checked view of one value in a recipe file. Whatever is wrong with it is thrown as an `Error` that gives the file,
/// the field and what was expected. A read that has a fallback is optional; any other is required.
///
///     const float size = recipe["beads"]["size"].Number({0.05f, 1}, 0.2f);
///
/// Where an object is expected, the name of another recipe file ("decorations/hearts.json") may stand in for it.
class Recipe {
public:
    /// `name` is relative to the data folder, as is every file that a recipe refers to.
    static Recipe Open(const std::string& dataFolder, const std::string& name);

    Recipe operator[](const std::string& key) const;
    /// False for a field that the file leaves out.
    explicit operator bool() const { return value != nullptr; }
    bool IsText() const;

    float Number(Range range, std::optional<float> fallback = {}) const;
    int Integer(Range range, std::optional<int> fallback = {}) const;
    bool Flag(bool fallback = false) const;
    std::string Text(std::optional<std::string> fallback = {}) const;
    /// Two numbers in a list.
    glm::vec2 Pair(Range range, std::optional<glm::vec2> fallback = {}) const;
    /// "#rrggbb" or "#rrggbbaa", as values from 0 to 1.
    glm::vec4 Colour(std::optional<std::string> fallback = {}) const;
    /// One colour, or a list of at least one.
    std::vector<glm::vec4> Colours(std::optional<std::string> fallback = {}) const;
    /// The place in `names` of the name given.
    int Choice(const std::vector<std::string>& names, std::optional<int> fallback = {}) const;

    /// A list's items, or the recipes in a folder given as "folder/". None when the field is left out.
    std::vector<Recipe> Items() const;
    /// As `Items`, for a list that may not be empty.
    std::vector<Recipe> SomeItems() const;
    /// An object's fields, sorted by key. None when the field is left out.
    std::vector<std::pair<std::string, Recipe>> Fields() const;
    /// The value as it was written, unchecked.
    const Json& Verbatim() const;
    /// The bytes of the file that this value names.
    std::string FileBytes() const;

    /// The name of the file that holds this object, without folder or extension.
    std::string Name() const;
    /// "file: field", to begin a message with.
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& expected) const;

    /// Fails on the first key, anywhere below this value, that nobody has asked for.
    void RejectUnknownKeys() const;
    /// Lets this object's own keys go unread, for a borrowed recipe that its own job checks in full.
    void AllowUnreadKeys() const;

private:
    struct Library;

    Recipe(std::shared_ptr<Library> library, std::vector<std::string> files, std::string field, const Json* value);
    Recipe Load(const std::string& name) const;
    Recipe Followed() const;
    Recipe Member(const std::string& key) const;

    std::shared_ptr<Library> library;
    /// The files that led to this value; the last one holds it.
    std::vector<std::string> files;
    std::string field;
    const Json* value;
};

}  // namespace Bake
