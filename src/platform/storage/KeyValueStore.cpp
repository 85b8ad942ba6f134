#include "platform/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Platform {

using Engine::Json;

KeyValueStore::KeyValueStore(std::string path, Files::Access access) : path(std::move(path)), access(access) {
    if (!Files::Exists(this->path)) return;
    const auto loaded = Load();
    if (loaded) return;
    Engine::Log::Error("{} is damaged: {}", this->path, loaded.Error());
    values.clear();
    isFileDamaged = true;
    if (const auto kept = KeepDamagedFileAside(); !kept) Engine::Log::Error("{}", kept.Error());
}

void KeyValueStore::Set(const std::string& key, Value value) {
    if (Has(key) && values[key] == value) return;
    values[key] = std::move(value);
    hasChanges = true;
}

void KeyValueStore::Delete(const std::string& key) {
    hasChanges |= values.erase(key) > 0;
}

void KeyValueStore::DeleteAll() {
    values.clear();
    hasChanges = true;
}

Engine::Result<> KeyValueStore::Save() {
    if (path.empty() || !hasChanges) return {};
    if (auto kept = KeepDamagedFileAside(); !kept) return kept;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&document, &key = key](const auto& held) { document[key] = held; }, value);
    }
    auto saved = Files::Replace(path, document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', access);
    hasChanges = !saved;
    return saved;
}

Engine::Result<> KeyValueStore::Load() {
    const auto text = Files::Read(path, 8 * Files::MiB);
    if (!text) return Engine::Failure{text.Error()};
    const auto document = Engine::ParseJson(*text);
    // The parser's own message quotes the text, which may hold passwords.
    if (!document || !document->is_object()) return Engine::Failure{"it is not a JSON object"};
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_number_integer() || value.is_boolean()) {
            values[key] = value.get<int>();
        } else if (value.is_structured()) {
            return Engine::Failure{"it is not flat"};
        }
    }
    return {};
}

Engine::Result<> KeyValueStore::KeepDamagedFileAside() {
    if (!isFileDamaged) return {};
    auto kept = Files::Rename(path, Files::UnusedName(path, "damaged"));
    isFileDamaged = !kept;
    return kept;
}

}  // namespace Platform
