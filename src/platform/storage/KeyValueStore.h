#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/Files.h"

namespace Platform {

/// A flat store of small values, kept as one JSON object. Main thread.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A store in memory only.
    KeyValueStore() = default;
    /// Reads the file. Of a damaged one, a copy is kept aside under another name, and the store starts with every
    /// value that could be read from it. A file that cannot be read at all is left as it is (see `IsUnreadable`).
    explicit KeyValueStore(std::string path, Files::Access access = Files::Access::Default);

    bool Has(const std::string& key) const { return values.contains(key); }
    /// The file is there but could not be read. Then the store holds only what this run set, and never saves.
    bool IsUnreadable() const { return isFileUnreadable; }

    /// None when the key is missing or holds another type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto found = values.find(key);
        if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    void DeleteAll();

    /// Writes the changes made so far. After a failure they stay in memory for the next try.
    Engine::Result<> Save();

private:
    /// Whether the whole file was sound.
    bool Salvage(std::string_view text);
    Engine::Result<> KeepDamagedFileAside();

    std::string path;
    Files::Access access = Files::Access::Default;
    std::map<std::string, Value> values;
    bool hasChanges = false;
    /// The damaged file as it was, until a copy of it is safe aside.
    std::optional<std::string> damagedBytes;
    bool isFileUnreadable = false;
};

}  // namespace Platform
