/*
 * Packs a bundle into a zip built in memory and returns its bytes. `Archive` adds the manifest and
 * then the payload files in the map's name order, and `zip_close` writes them into a memory source
 * that is read back afterwards. The fixed order and the fixed date on each entry keep the output
 * free of the time of the bake.
 */
#include "bake/core/Archive.h"

#include <zip.h>

#include "bake/core/Files.h"

namespace Bake {
namespace {

// A DOS date holds years since 1980, month and day in 7, 4 and 5 bits, so (0 << 9) | (1 << 5) | 1
// = 33 is 1 January 1980.
constexpr zip_uint16_t FIRST_DOS_DATE = (1 << 5) | 1;

bool AddEntry(zip_t* zip, const std::string& name, const std::string& bytes, zip_int32_t method) {
    // The source borrows these bytes, and libzip reads them only in `zip_close`, so they must live
    // until then.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(zip, index, method, 0) == 0 &&
           zip_file_set_dostime(zip, index, 0, FIRST_DOS_DATE, 0) == 0;
}

}  // namespace

std::string Archive(const Bundle& bundle) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* zip = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    // Closing the archive drops its reference to the source. This extra one keeps the buffer
    // readable below, until `memory` releases it.
    zip_source_keep(memory.get());

    const std::string manifest = Json{{"objects", bundle.objects}}.dump();
    bool isWhole = AddEntry(zip, "manifest.json", manifest, ZIP_CM_DEFLATE);
    // Pictures and sounds are compressed already.
    for (const auto& [name, bytes] : bundle.files) isWhole &= AddEntry(zip, name, bytes, ZIP_CM_STORE);
    if (!isWhole || zip_close(zip) != 0) {
        // Copied before `zip_discard`, which frees the text along with the archive.
        const std::string reason = zip_strerror(zip);
        zip_discard(zip);
        throw Error("the bundle " + bundle.name + " cannot be packed: " + reason);
    }

    zip_stat_t stat;
    zip_source_stat(memory.get(), &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace Bake
