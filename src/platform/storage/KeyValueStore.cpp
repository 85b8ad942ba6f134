#include "platform/storage/KeyValueStore.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/JsonSalvage.h"
#include "engine/core/Log.h"

namespace Platform {
namespace {

using Engine::Json;

constexpr size_t FILE_LIMIT = 8 * Files::MiB;

/// None for a value that a store never holds, or that does not fit the type it is read as.
std::optional<KeyValueStore::Value> StoredValue(const Json& json) {
    using Limits = std::numeric_limits<int>;
    switch (json.type()) {
        case Json::value_t::boolean: return int(json.get<bool>());
        case Json::value_t::number_integer: {
            const auto number = json.get<int64_t>();
            if (number < Limits::min() || number > Limits::max()) return std::nullopt;
            return int(number);
        }
        case Json::value_t::number_unsigned: {
            const auto number = json.get<uint64_t>();
            if (number > uint64_t(Limits::max())) return std::nullopt;
            return int(number);
        }
        case Json::value_t::number_float: {
            const double number = json.get<double>();
            if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
            return float(number);
        }
        case Json::value_t::string: return json.get<std::string>();
        default: return std::nullopt;
    }
}

/// A string with its bytes as they are: a file name need not be UTF-8, and is kept as the system gave it.
std::string Quoted(std::string_view bytes) {
    std::string quoted = "\"";
    for (const unsigned char c : bytes) {
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\b': quoted += "\\b"; break;
            case '\f': quoted += "\\f"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default: quoted += c < 0x20 ? fmt::format("\\u{:04x}", c) : std::string(1, char(c));
        }
    }
    return quoted + '"';
}

/// One member a line, as an indented writer puts them, so that damage to one costs no other.
std::string Written(const std::map<std::string, KeyValueStore::Value>& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text += Quoted(key) + ": ";
        text += std::visit(
            [](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    return Quoted(held);
                } else {
                    return nlohmann::json(held).dump();
                }
            },
            value);
    }
    return text + (values.empty() ? "}\n" : "\n}\n");
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path, Files::Access access, Copies copies)
    : path(std::move(path)),
      access(access),
      copies(copies),
      wasDamagedBefore(Files::Exists(this->path + ".damaged-1")) {
    auto text = Files::Read(this->path, FILE_LIMIT);
    // A file that was never made has no copy beside it; this one was lost.
    const bool isLost =
        !text && text.Code() == ENOENT && copies == Copies::Two && Files::Exists(SecondCopyOf(this->path));
    // A pipe or a folder in the file's place holds nothing of it, and is damage of that one file.
    const bool isNoFile = !text && text.Code() == Files::NOT_REGULAR;
    if (isLost || isNoFile) text = std::string();
    if (!text) {
        if (text.Code() == ENOENT) return;
        isFileUnreadable = true;
        Files::ReportUnreadable(
            fmt::format("{}. It is left as it is, and nothing is saved in it until a start that can "
                        "read it.",
                        text.Error()));
        return;
    }
    if (Salvage(*text)) {
        if (copies == Copies::Two) {
            NoteSecondCopysOtherValues();
            WriteSecondCopy(*text);
        }
        return;
    }
    const bool isMadeUp = copies == Copies::Two && ReadSecondCopy();
    hasLostValuesAtThisStart = !isMadeUp;
    // The parser's own message would quote the text, which may hold passwords.
    Engine::Log::Error("{} is damaged; {} values are kept{}", this->path, values.size(),
                       isMadeUp ? ", all of them from its second copy" : ", all that could be read");
    if (!isLost) damagedBytes = std::move(*text);
    hasChanges = true;
    if (const auto saved = Save(); !saved) Engine::Log::Error("{}", saved.Error());
}

void KeyValueStore::Set(const std::string& key, Value value) {
    secondCopyValues.erase(key);
    if (Has(key) && values[key] == value) return;
    values[key] = std::move(value);
    hasChanges = true;
}

void KeyValueStore::Delete(const std::string& key) {
    secondCopyValues.erase(key);
    hasChanges |= values.erase(key) > 0;
}

void KeyValueStore::DeleteAll() {
    values.clear();
    hasChanges = true;
}

Engine::Result<> KeyValueStore::Save() {
    if (path.empty() || !hasChanges) return {};
    if (isFileUnreadable) {
        return Engine::Failure{path + " could not be read at the start, so it is not written over", Files::LEFT_UNREAD};
    }
    if (auto kept = KeepDamagedFileAside(); !kept) return kept;
    const std::string bytes = Written(values);
    auto saved = Files::Replace(path, bytes, access);
    hasChanges = !saved;
    if (saved && copies == Copies::Two) WriteSecondCopy(bytes);
    return saved;
}

bool KeyValueStore::Salvage(std::string_view text) {
    Json document;
    const Engine::LostParts lost = Engine::SalvageJson(text, document, Engine::BadText::Keep);
    if (!document.is_object()) return false;
    bool isWhole = lost.empty();
    for (const auto& [key, json] : document.items()) {
        if (auto value = StoredValue(json)) {
            values[key] = std::move(*value);
        } else {
            isWhole &= json.is_null();  // A null is no value, and no damage either.
        }
    }
    return isWhole;
}

bool KeyValueStore::ReadSecondCopy() {
    const auto text = Files::Read(SecondCopyOf(path), FILE_LIMIT);
    if (!text) return false;
    // What the damaged file still held, where its copy holds nothing, is kept; the copy wins where both hold a key.
    KeyValueStore copy;
    const bool isWhole = copy.Salvage(*text);
    for (auto& [key, value] : copy.values) values[key] = std::move(value);
    return isWhole;
}

void KeyValueStore::NoteSecondCopysOtherValues() {
    const auto text = Files::Read(SecondCopyOf(path), FILE_LIMIT);
    if (!text) return;
    KeyValueStore copy;
    copy.Salvage(*text);
    for (auto& [key, value] : copy.values) {
        if (const auto found = values.find(key); found == values.end() || found->second != value) {
            secondCopyValues[key] = std::move(value);
        }
    }
}

void KeyValueStore::WriteSecondCopy(std::string_view bytes) {
    const std::string copy = SecondCopyOf(path);
    if (const auto held = Files::Read(copy, FILE_LIMIT); held && *held == bytes) return;
    // The store itself is safe; only the help against a later damage is missing.
    if (const auto written = Files::Replace(copy, bytes, access); !written) Engine::Log::Warning("{}", written.Error());
}

Engine::Result<> KeyValueStore::KeepDamagedFileAside() {
    if (!damagedBytes) return {};
    auto kept = Files::Replace(Files::UnusedName(path, "damaged"), *damagedBytes, access);
    if (kept) damagedBytes.reset();
    return kept;
}

}  // namespace Platform
