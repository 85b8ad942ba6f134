/*
 * Opens zip bundles, checks their limits and turns their entries into shared, decoded objects.
 * Opening parses the manifest's objects once; after that, Load looks a name up there, checks its
 * type, and hands a reader to the type's decoder, which may come back here for files and further
 * objects. The archive, the decoded objects and the reservations share one mutex, which is taken
 * in short stretches around the decoding. Work for the background goes through one Worker, made on
 * first use and dropped by StopLoading.
 */
#include "engine/assets/Bundle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetReader.h"
#include "engine/assets/detail/Archive.h"
#include "engine/core/Worker.h"

namespace Engine {
namespace {

constexpr zip_uint64_t MAX_FILE_BYTES = 64 << 20;
constexpr zip_uint64_t MAX_BUNDLE_BYTES = 256 << 20;
constexpr int MAX_REFERENCE_DEPTH = 8;
constexpr int LOADING_THREADS = 3;

using Archive = std::unique_ptr<zip, decltype(&zip_discard)>;

std::optional<Worker> loader;

Worker& Loader() {
    return loader ? *loader : loader.emplace(Worker::AtExit::Drop, LOADING_THREADS);
}

Result<std::string> ReadEntry(zip* archive, zip_uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) return Failure{"it is missing"};
    // The claimed size is checked before the string of that size is allocated.
    if (stat.size > MAX_FILE_BYTES) return Failure{"it claims to be too large"};

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    std::string bytes(stat.size, 0);
    char beyond = 0;  // Only the read that meets the end checks the sum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return Failure{"it is damaged"};
    }
    return bytes;
}

Result<Json> ReadObjects(zip* archive) {
    const auto text = ReadArchiveFile(archive, "manifest.json");
    if (!text) return Failure{text.Error()};
    auto manifest = ParseJson(*text);
    if (!manifest) return manifest;
    if (!manifest->contains("objects") || !manifest->at("objects").is_object()) return Failure{"it lists no objects"};
    return std::move(manifest->at("objects"));
}

bool HasType(const Json& fields, std::string_view type) {
    // On JSON that is not an object, find gives end, so a malformed entry has no type rather than
    // throwing.
    const auto found = fields.find("type");
    return found != fields.end() && found->is_string() && found->get_ref<const std::string&>() == type;
}

/// Only a regular file, opened without waiting: a pipe in a bundle's place would hold the loader for ever.
zip* OpenArchive(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    zip* archive = nullptr;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        int error = 0;
        archive = zip_fdopen(descriptor, ZIP_RDONLY, &error);  // Which owns the descriptor from then on.
    }
    // After a refused file or a failed zip_fdopen the descriptor is still ours to close.
    if (!archive) close(descriptor);
    return archive;
}

}  // namespace

Result<std::string> ReadArchiveFile(zip* archive, const std::string& name) {
    // A name that is not there gives -1, which as an unsigned index lies past every entry, so
    // ReadEntry reports it missing.
    auto bytes = ReadEntry(archive, zip_name_locate(archive, name.c_str(), 0));
    return bytes ? std::move(bytes) : Failure{fmt::format("{} cannot be read: {}", name, bytes.Error())};
}

Bundle::Opened Bundle::Open(const std::string& path) {
    Archive archive(OpenArchive(path), zip_discard);
    auto objects = archive ? ReadObjects(archive.get()) : Failure{"it is missing or not a zip"};
    if (!objects) return Failure{fmt::format("Cannot open the bundle {}: {}", path, objects.Error())};
    // Until this release, an early return discards the archive; from here the Bundle's destructor
    // does.
    return std::make_shared<Bundle>(archive.release(), std::make_unique<Json>(std::move(*objects)));
}

void Bundle::OpenAsync(std::string path, Callback<Opened> done, std::function<void(Bundle&)> thenInBackground) {
    const auto open = [path = std::move(path), then = std::move(thenInBackground)] {
        Opened opened = Open(path);
        if (opened && then) then(**opened);
        return opened;
    };
    Loader().Run(done.GetOwner(), open, done);
}

Result<> Bundle::Verify(std::string_view bytes) {
    // The zero means that libzip does not free the bytes. It reads them in place, so they must
    // outlast the archive, which ends with this method.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) {
        // The archive takes over the source only when it opens, so after a failure it must be
        // freed here.
        zip_source_free(source);
        return Failure{"it is not a zip"};
    }
    if (const auto objects = ReadObjects(archive.get()); !objects) return Failure{objects.Error()};

    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const auto file = ReadEntry(archive.get(), i);
        if (!file) return Failure{"one of its files cannot be read: " + file.Error()};
        // Files that each pass their own limit can still fail together: of five at 60 MiB, four
        // make 240 and the fifth makes 300, past 256.
        if ((total += file->size()) > MAX_BUNDLE_BYTES) return Failure{"it is too large"};
    }
    return {};
}

Bundle::Bundle(zip* archive, std::unique_ptr<Json> objects) : archive(archive), objects(std::move(objects)) {}

Bundle::~Bundle() {
    zip_discard(archive);
}

bool Bundle::Contains(const std::string& name) const {
    return objects->contains(name);
}

std::vector<std::string> Bundle::Names(std::string_view type) const {
    std::vector<std::string> names;
    for (const auto& [name, fields] : objects->items()) {
        if (HasType(fields, type)) names.push_back(name);
    }
    return names;
}

std::shared_ptr<void> Bundle::Load(const std::string& name, std::string_view type, Decoder decode) {
    const auto fields = objects->find(name);
    // The type is checked before the decoded objects are searched, since the template casts the
    // result to T without a check of its own.
    if (fields == objects->end() || !HasType(*fields, type)) return nullptr;
    // The lock ends with this statement. Decoding takes the same mutex again, through File and
    // nested loads, and would deadlock if it were still held.
    if (const std::scoped_lock lock(mutex); decoded.contains(name)) return decoded.at(name);

    thread_local int depth = 0;
    AssetReader reader(*this, name, *fields);
    std::shared_ptr<void> object;
    try {
        // An object enters the decoded ones only when it is finished, so a ring such as A, B, A
        // would recurse without end. The eighth nested load on a thread still decodes; the ninth
        // fails, and each object that needs it through the reader's Load fails in turn.
        object = ++depth <= MAX_REFERENCE_DEPTH ? decode(reader) : reader.Fail("its references run in a ring");
    } catch (const Json::exception& error) {
        // Catching here lets the depth be counted down again after a wrong type or missing member.
        reader.Fail(error.what());
    }
    --depth;
    if (!object || !reader.Error().empty()) {
        Log::Error("Cannot load the {} {}: {}", type, name, reader.Error());
        return nullptr;
    }

    const std::scoped_lock lock(mutex);
    return decoded.try_emplace(name, std::move(object)).first->second;  // Another thread may have been quicker.
}

bool Bundle::Reserve(const std::string& name, size_t bytes) {
    const std::scoped_lock lock(mutex);
    // A second decoding adds nothing, but must fit the first count: after 10 MiB, another 10
    // passes and 12 is refused.
    if (const auto found = reserved.find(name); found != reserved.end()) return bytes <= found->second;
    // Subtracting avoids the overflow that adding a huge request could cause, and cannot wrap, as
    // the sum never passes the limit. With 90 MiB taken, 6 more fit and 7 do not.
    if (bytes > MAX_DECODED_BYTES - reservedBytes) return false;
    reservedBytes += bytes;
    reserved.emplace(name, bytes);
    return true;
}

bool Bundle::UnloadUnused() {
    const std::scoped_lock lock(mutex);
    // A count of one is the map's own share. Load copies from the map under this lock, so no new
    // holder can come from there meanwhile.
    return std::erase_if(decoded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
}

void Bundle::InBackground(std::function<std::shared_ptr<void>()> load, Callback<std::shared_ptr<void>> done) {
    Loader().Run(done.GetOwner(), std::move(load), done);
}

void Bundle::StopLoading() {
    loader.reset();
}

}  // namespace Engine
