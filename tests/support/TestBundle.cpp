/*
 * Builds a zip archive in a temporary folder from a generated manifest and the given files, and
 * returns its bytes.
 */
#include "support/TestBundle.h"

#include <zip.h>

#include "fixtures/TempFolder.h"

std::string TestBundle(const std::string& objects, std::map<std::string, std::string> files) {
    files["manifest.json"] = "{\"objects\": " + objects + "}";
    const TempFolder folder;
    zip_t* archive = zip_open((folder / "bundle").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // The sources only point into `files`, and libzip reads them here, so the map must stay
    // unchanged until now.
    zip_close(archive);
    return folder.Read("bundle");
}
