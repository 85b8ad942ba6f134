#include "platform/storage/KeyValueStore.h"

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Platform {
namespace {

using Engine::Json;

constexpr size_t FILE_LIMIT = 8 * Files::MiB;

/// Gathers the values of a flat object as the parser meets them. A value counts only once the text after it is seen
/// to be sound, so that a file cut inside a number does not give a shorter number.
class FlatObjectReader final : public nlohmann::json_sax<Json> {
public:
    explicit FlatObjectReader(std::map<std::string, KeyValueStore::Value>& values) : values(values) {}

    /// Some of the text did not belong in a flat object of small values.
    bool hasStrayParts = false;

    bool null() override { return Take(std::nullopt); }
    bool boolean(bool value) override { return Take(int(value)); }
    bool number_integer(number_integer_t value) override { return Take(int(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Take(int(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Take(float(value)); }
    bool string(string_t& value) override { return Take(std::move(value)); }
    bool binary(binary_t&) override { return Take(std::nullopt); }

    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return depth == 0 ? Stray() : Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (depth == 1) {
            Commit();
            currentKey = std::move(name);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        pending.reset();
        hasStrayParts = true;
        return false;
    }

private:
    bool Take(std::optional<KeyValueStore::Value> value) {
        if (depth == 0) return Stray();
        if (depth == 1) pending.emplace(std::move(currentKey), std::move(value));
        return true;
    }
    bool Open() {
        // A nested value is left out, and the rest of the object is still read.
        if (++depth == 2) hasStrayParts = true;
        return true;
    }
    bool Close() {
        if (--depth == 0) Commit();
        return true;
    }
    bool Stray() {
        hasStrayParts = true;
        return false;
    }
    void Commit() {
        if (pending && pending->second) values[pending->first] = std::move(*pending->second);
        pending.reset();
    }

    std::map<std::string, KeyValueStore::Value>& values;
    int depth = 0;
    std::string currentKey;
    std::optional<std::pair<std::string, std::optional<KeyValueStore::Value>>> pending;
};

}  // namespace

KeyValueStore::KeyValueStore(std::string path, Files::Access access) : path(std::move(path)), access(access) {
    auto text = Files::Read(this->path, FILE_LIMIT);
    if (!text) {
        if (text.Code() == ENOENT) return;
        isFileUnreadable = true;
        Files::ReportUnreadable(
            fmt::format("{}. It is left as it is, and nothing is saved in it until a start that can "
                        "read it.",
                        text.Error()));
        return;
    }
    if (Salvage(*text)) return;
    // The parser's own message would quote the text, which may hold passwords.
    Engine::Log::Error("{} is damaged; the {} values that could be read are kept", this->path, values.size());
    damagedBytes = std::move(*text);
    hasChanges = true;
    if (const auto saved = Save(); !saved) Engine::Log::Error("{}", saved.Error());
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
    if (isFileUnreadable) {
        return Engine::Failure{path + " could not be read at the start, so it is not written over", EIO};
    }
    if (auto kept = KeepDamagedFileAside(); !kept) return kept;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&document, &key = key](const auto& held) { document[key] = held; }, value);
    }
    auto saved = Files::Replace(path, document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', access);
    hasChanges = !saved;
    return saved;
}

bool KeyValueStore::Salvage(std::string_view text) {
    FlatObjectReader reader(values);
    const bool isWhole = Json::sax_parse(text, &reader);
    return isWhole && !reader.hasStrayParts;
}

Engine::Result<> KeyValueStore::KeepDamagedFileAside() {
    if (!damagedBytes) return {};
    auto kept = Files::Replace(Files::UnusedName(path, "damaged"), *damagedBytes, access);
    if (kept) damagedBytes.reset();
    return kept;
}

}  // namespace Platform
