#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Json.h"

/// For the source files that turn JSON into records. A missing or null member keeps the record's default; a member of
/// the wrong type, or a number that its field cannot hold, fails the whole text.
namespace JsonRecord {

/// Null when the member is absent.
inline const Engine::Json* Member(const Engine::Json& object, const char* key) {
    const auto& members = object.get_ref<const Engine::Json::object_t&>();
    const auto found = members.find(key);
    return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

/// Whether a field of type T can hold the number. Converting one that it cannot would be undefined, or would come out
/// as some other number: a version of 4294967297 as 1.
template <class T>
bool Holds(const Engine::Json& number) {
    if constexpr (std::is_floating_point_v<T>) {
        return !number.is_number_float() || std::abs(number.get<double>()) <= std::numeric_limits<T>::max();
    } else if (number.is_number_unsigned()) {
        return std::in_range<T>(number.get<uint64_t>());
    } else if (number.is_number_integer()) {
        return std::in_range<T>(number.get<int64_t>());
    } else {
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double value = number.get<double>();  // Whose fraction is dropped.
        return value > (std::is_signed_v<T> ? -limit - 1 : -1.0) && value < limit;
    }
}

/// A number that the field cannot hold is refused as a value of the wrong type is.
template <class T>
void CheckFits(const Engine::Json& value) {
    if constexpr (std::is_enum_v<T>) {
        CheckFits<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number() && !Holds<T>(value)) {
            throw Engine::Json::out_of_range::create(406, "the number is out of its field's range", &value);
        }
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
        if (value.is_array()) {
            for (const Engine::Json& item : value) CheckFits<typename T::value_type>(item);
        }
    }
}

template <class T>
void Read(const Engine::Json& object, const char* key, T& field) {
    const Engine::Json* member = Member(object, key);
    if (!member) return;
    CheckFits<T>(*member);
    member->get_to(field);
}

template <class T>
void ReadList(const Engine::Json& object, const char* key, std::vector<T>& list, T (*readItem)(const Engine::Json&)) {
    const Engine::Json* member = Member(object, key);
    if (!member) return;
    for (const Engine::Json& item : member->get_ref<const Engine::Json::array_t&>()) list.push_back(readItem(item));
}

/// `read(root, record)` fills a new record.
template <class T>
Engine::Result<T> Parse(std::string_view text, auto read) {
    const auto document = Engine::ParseJson(text);
    if (!document) return Engine::Failure{document.Error()};
    try {
        T record;
        read(*document, record);
        return record;
    } catch (const Engine::Json::exception& error) {
        return Engine::Failure{error.what()};
    }
}

}  // namespace JsonRecord
