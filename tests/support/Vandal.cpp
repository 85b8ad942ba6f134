/*
 * Damages a file at a level that suits its kind: its raw bytes, one entry of a zip bundle, or
 * values inside a JSON document. Damage picks the level, and DamageBundle calls it again on the
 * entry it extracts. The choices all draw from one generator, so repeating a result takes the same
 * seed and the same calls in the same order.
 */
#include "support/Vandal.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include "fixtures/TempFolder.h"

using nlohmann::json;

namespace {

// Goes depth first: [1, [2]] gives 1, 2, [2]. The root itself is not collected, so it is never
// replaced.
void Collect(json& value, std::vector<json*>& values) {
    if (!value.is_structured()) return;
    for (json& child : value) {
        Collect(child, values);
        values.push_back(&child);
    }
}

}  // namespace

std::string Vandal::Damage(const std::string& bytes) {
    // One call in eight damages raw bytes whatever the format, so that parsers also meet malformed
    // input.
    if (Below(8) == 0) return DamageBytes(bytes);
    if (bytes.starts_with("PK")) return DamageBundle(bytes);
    // With exceptions off, text that doesn't parse gives a discarded value, which isn't structured
    // and so falls back to raw damage, as a lone number or string does.
    json document = json::parse(bytes, nullptr, false);
    if (!document.is_structured()) return DamageBytes(bytes);
    DamageValues(document);
    return document.dump();
}

std::string Vandal::DamageBytes(std::string bytes) {
    constexpr size_t HEADER = 400;
    // Below(0) would divide by zero, so empty input goes back as it is.
    if (bytes.empty()) return bytes;
    if (Below(4) == 0) return bytes.substr(0, Below(bytes.size()));
    // Half of the time the changes stay within the first 400 bytes, which they would rarely hit in
    // a large file.
    const size_t reach = Below(2) == 0 ? std::min(HEADER, bytes.size()) : bytes.size();
    // Overwrites 1 to 12 bytes; a place can be hit twice or be given the value it had.
    for (size_t flips = 1 + Below(12); flips > 0; --flips) bytes[Below(reach)] = char(chance());
    return bytes;
}

std::string Vandal::DamageBundle(const std::string& bytes) {
    const TempFolder folder;
    zip_t* archive = zip_open(folder.Write("bundle", bytes).c_str(), 0, nullptr);
    const size_t index =
        Below(2) == 0 ? zip_name_locate(archive, "manifest.json", 0) : Below(zip_get_num_entries(archive, 0));
    zip_stat_t entry;
    zip_stat_index(archive, index, 0, &entry);
    std::string content(entry.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    zip_fread(file, content.data(), content.size());
    zip_fclose(file);

    content = Damage(content);
    // The source only points at `content`, which must therefore live until zip_close reads it.
    // libzip then writes a checksum that matches the damaged bytes, so the archive itself still
    // opens.
    zip_file_replace(archive, index, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_close(archive);
    return folder.Read("bundle");
}

void Vandal::DamageValues(json& document) {
    std::vector<json*> values;  // Children come before their parent, and so are never visited after it is replaced.
    Collect(document, values);
    // Keeps the expected number of replacements below about six whatever the size: 600 values give
    // odds between one in 601 and one in 101.
    const size_t oneIn = 1 + values.size() / (1 + Below(6));
    for (json* value : values) {
        if (Below(oneIn) == 0) *value = OddValue(*value);
    }
}

json Vandal::OddValue(const json& old) {
    static const json NUMBERS = {0, -1, 7, 1e-30, 1e9, 1e38, -1e300, INT32_MAX, INT32_MIN, UINT64_MAX};
    static const json OTHERS = {nullptr,
                                true,
                                -1,
                                "",
                                "../x",
                                "{9}%n<b",
                                std::string(20'000, 'W'),
                                json::array(),
                                json::object(),
                                json::array({nullptr, 1})};
    // A number becomes another number three times in four, so that its type still fits and its
    // range is what gets tried.
    const json& choices = old.is_number() && Below(4) != 0 ? NUMBERS : OTHERS;
    return choices[Below(choices.size())];
}
