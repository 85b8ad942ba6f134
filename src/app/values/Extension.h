#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

/// Helpers over text, enumerations and lists. Those over UI rectangles are in RectExtension.h.
namespace Tessavo::ApplicationUtils::Extension {

bool IsUtf8(std::string_view text);
/// For identifiers and file names: only ASCII letters change.
std::string ToLower(std::string_view text);

/// Ignores case by the rules of the user's language.
bool ContainsAnyCase(std::string_view haystack, std::string_view needle);
/// Ignores case by the same rules everywhere.
bool ContainsAnyCaseInvariant(std::string_view haystack, std::string_view needle);
/// Appends the text in lower case by those same rules, in UTF-8: one text contains another in any case exactly when
/// the first, so lowered, contains the second so lowered. Quick for ASCII.
void AppendLowerInvariant(std::string& lowered, std::string_view text);

/// One row of the table that gives an enumeration's values their names.
template <class T>
struct EnumName {
    T value;
    std::string_view name;
};

template <class T, size_t N>
T ToEnum(std::string_view value, T defaultValue, const EnumName<T> (&names)[N]) {
    for (const auto& row : names) {
        if (row.name == value) return row.value;
    }
    return defaultValue;
}

/// Empty for a value that the table lacks.
template <class T, size_t N>
constexpr std::string_view NameOf(T value, const EnumName<T> (&names)[N]) {
    for (const auto& row : names) {
        if (row.value == value) return row.name;
    }
    return {};
}

/// A lazy view of `source` in which the elements from `startIndex` up to `endIndex` stand before the one at
/// `insertionPoint`. An insertion point beyond the end drops them.
template <std::ranges::random_access_range Source>
auto MoveSection(const Source& source, int insertionPoint, int startIndex, int endIndex) {
    const int length = int(std::ranges::size(source));
    std::vector<int> order;
    for (int index = 0; index <= length; ++index) {
        if (index == insertionPoint) {
            for (int moved = std::max(startIndex, 0); moved < std::min(endIndex, length); ++moved)
                order.push_back(moved);
        }
        if (index < length && (index < startIndex || index >= endIndex)) order.push_back(index);
    }
    return std::move(order) | std::views::transform([&source](int index) -> decltype(auto) { return source[index]; });
}

}  // namespace Tessavo::ApplicationUtils::Extension

namespace ArrayExtention {

/// Null for an empty list.
template <class T>
const T* RandomObject(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[size_t(Engine::Random::Range(0, int(list.size())))];
}

}  // namespace ArrayExtention
