#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Lookups by name. With no reflection to do it for them, types offer their names as tables.
namespace Tessavo::ApplicationUtils::EditorPopupHelper {

struct NamedConstant {
    std::string_view name;
    std::string_view value;
};

struct PropertyReader {
    static std::optional<std::string> GetStaticFieldValueByName(std::span<const NamedConstant> fields,
                                                                std::string_view name) {
        for (const NamedConstant& field : fields) {
            if (field.name == name) return std::string(field.value);
        }
        return std::nullopt;
    }
};

/// The names to choose from among a type's constants.
inline std::vector<std::string_view> ClassVariableList(std::span<const NamedConstant> fields) {
    std::vector<std::string_view> names;
    for (const NamedConstant& field : fields) names.push_back(field.name);
    return names;
}

/// The names to choose from among a dictionary's entries.
inline std::vector<std::string_view> DictionaryKeys(const std::map<std::string, std::string>& dictionary) {
    std::vector<std::string_view> keys;
    for (const auto& entry : dictionary) keys.push_back(entry.first);
    return keys;
}

}  // namespace Tessavo::ApplicationUtils::EditorPopupHelper
