#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

/// For the source files that turn JSON into records. A missing or null member keeps the record's default; a member of
/// the wrong type fails the whole text.
namespace JsonRecord {

/// Null when the member is absent.
inline const Engine::Json* Member(const Engine::Json& object, const char* key) {
    const auto& members = object.get_ref<const Engine::Json::object_t&>();
    const auto found = members.find(key);
    return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

template <class T>
void Read(const Engine::Json& object, const char* key, T& field) {
    if (const Engine::Json* member = Member(object, key)) member->get_to(field);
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
