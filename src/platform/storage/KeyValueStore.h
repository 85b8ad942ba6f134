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

    /// Whether a second copy of the file's last good state is kept beside it, to be read when the file is damaged.
    enum class Copies { One, Two };

    /// A store in memory only.
    KeyValueStore() = default;
    /// Reads the file. Of a damaged one, a copy is kept aside under another name, and the store starts with every
    /// value that could be read from it, value by value, and with those of its second copy where there is one. A
    /// file that cannot be read at all is left as it is (see `IsUnreadable`).
    explicit KeyValueStore(std::string path, Files::Access access = Files::Access::Default,
                           Copies copies = Copies::One);

    bool Has(const std::string& key) const { return values.contains(key); }
    /// The file is there but could not be read. Then the store holds only what this run set, and never saves.
    bool IsUnreadable() const { return isFileUnreadable; }
    /// This start found the file damaged, and values that it held may be lost: no good second copy made up for it.
    bool HasLostValuesAtThisStart() const { return hasLostValuesAtThisStart; }
    /// A key that it lacks may have been lost: at this start, or at an earlier one that kept the damaged file aside.
    /// A store that never held a key is not damaged.
    bool MayHaveLostValues() const { return hasLostValuesAtThisStart || wasDamagedBefore; }

    /// None when the key is missing.
    std::optional<Value> ValueOf(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    /// None when the key is missing or holds another type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto found = values.find(key);
        if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

    /// What the second copy held for the key when the file was read, where the file held another value or none. Damage
    /// that changes a value or a key's name and leaves the file's form whole shows only here: the second copy holds the
    /// value as the app last saved it.
    std::optional<Value> SecondCopyValue(const std::string& key) const {
        const auto found = secondCopyValues.find(key);
        return found == secondCopyValues.end() ? std::nullopt : std::optional(found->second);
    }

    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    void DeleteAll();

    /// Writes the changes made so far, and then the second copy. After a failure they stay in memory for the next
    /// try.
    Engine::Result<> Save();

    /// The second copy's name.
    static std::string SecondCopyOf(const std::string& path) { return path + ".last-good"; }

private:
    /// Takes every value that can be read. Whether the whole text was sound.
    bool Salvage(std::string_view text);
    /// When the file is damaged: whether the second copy made up for all of it.
    bool ReadSecondCopy();
    /// When the file is whole: the second copy's values that it lacks or holds otherwise.
    void NoteSecondCopysOtherValues();
    void WriteSecondCopy(std::string_view bytes);
    Engine::Result<> KeepDamagedFileAside();

    std::string path;
    Files::Access access = Files::Access::Default;
    Copies copies = Copies::One;
    bool hasLostValuesAtThisStart = false;
    /// An earlier start kept a damaged copy of the file aside.
    bool wasDamagedBefore = false;
    std::map<std::string, Value> values;
    std::map<std::string, Value> secondCopyValues;
    bool hasChanges = false;
    /// The damaged file as it was, until a copy of it is safe aside.
    std::optional<std::string> damagedBytes;
    bool isFileUnreadable = false;
};

}  // namespace Platform
