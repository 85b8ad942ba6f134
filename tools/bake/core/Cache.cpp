/*
 * Files finished products under a digest of what went into them, so that unchanged recipes need no
 * bake. `KeyOf` starts from the recipe and the generator of its kind and follows every name it
 * meets: strings in JSON lead to data files and generators, and generators lead to source files
 * and their includes. `Find` and `Keep` then turn a product from and into one CBOR file named by
 * that key. `KeyOf` must have run for all recipes before the first `Keep`, as reading the sources
 * is what reveals a stale program.
 */
#include "bake/core/Cache.h"

#include <sstream>

#include "bake/core/Files.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

using Files = std::map<std::string, std::string>;

Json Packed(const Files& files) {
    Json packed = Json::object();
    // CBOR has a type for raw bytes, which, unlike JSON text, need not be UTF-8.
    for (const auto& [name, bytes] : files) packed[name] = Json::binary({bytes.begin(), bytes.end()});
    return packed;
}

Files Unpacked(const Json& packed) {
    Files files;
    for (const auto& [name, bytes] : packed.items())
        files[name].assign(bytes.get_binary().begin(), bytes.get_binary().end());
    return files;
}

}  // namespace

Cache::Cache(const Options& given) : options(given) {
    if (options.cache.empty()) options.cache = options.out / "bake-cache";
}

std::string Cache::KeyOf(const std::string& kind, const std::string& recipe) {
    Inputs inputs;
    AddGenerator(kind, inputs);
    AddDataFile(recipe, inputs);
    // The map is sorted, so the order of discovery does not matter. The recipe's name goes in
    // front because two recipes that mention each other can have the same inputs.
    return Digest(recipe + Json(inputs).dump());
}

void Cache::AddDataFile(const std::string& name, Inputs& inputs) {
    // Entered before the file is read, so that files which mention each other end the recursion
    // here.
    if (!inputs.emplace("data/" + name, "").second) return;
    const std::string bytes = ReadFile(options.data / name);
    inputs["data/" + name] = Digest(bytes);
    // Broken JSON parses to a discarded value, which mentions nothing. Its digest still counts,
    // and the bake reports the error.
    if (name.ends_with(".json")) AddMentioned(Json::parse(bytes, nullptr, false), inputs);
}

void Cache::AddMentioned(const Json& value, Inputs& inputs) {
    if (value.is_structured()) {
        for (const Json& item : value) AddMentioned(item, inputs);
    } else if (value.is_string()) {
        const std::string text = value;
        std::error_code notAPath;
        // Nothing tells which strings are names, so each is tried as a generator, a file and a
        // folder. A chance match only adds an input, which at worst causes a needless bake.
        AddGenerator(text, inputs);
        if (fs::is_regular_file(options.data / text, notAPath)) AddDataFile(text, inputs);
        // Joining an absolute path would replace the data folder, and a lone "/" would walk the
        // whole disk. The names of the files become part of the key, so adding or removing one
        // changes it.
        if (text.ends_with('/') && !text.starts_with('/')) {
            for (const auto& name : ListFiles(options.data / text)) AddDataFile(text + name, inputs);
        }
    }
}

void Cache::AddGenerator(const std::string& name, Inputs& inputs) {
    const auto [first, last] = GeneratorSources().equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        // Cuts the compiler's path down to the form that includes use:
        // "/src/tools/bake/core/Baker.cpp" becomes "bake/core/Baker.cpp". Without a match, `npos +
        // 1` is 0 and the path stays whole.
        AddSource(entry->second.substr(entry->second.rfind("/bake/") + 1), inputs);
    }
}

void Cache::AddSource(const std::string& name, Inputs& inputs) {
    if (!sources.contains(name)) sources[name] = ReadSource(name);
    // The reference survives the recursion below, as inserting into a `std::map` moves no
    // elements.
    const Source& source = sources[name];
    // Headers and their .cpp files lead to each other, so a name already entered must stop here.
    if (!inputs.emplace(name, source.digest).second) return;
    for (const auto& used : source.uses) AddSource(used, inputs);
}

Cache::Source Cache::ReadSource(const std::string& name) {
    // What the baker includes from outside its own folder is shading that it shares with the app.
    const fs::path path = name.starts_with("bake/") ? options.sources / name : options.sources / "../data" / name;
    std::string text = ReadFile(path);
    // One source newer than the running program is enough to stop `Keep` for the whole run.
    isProgramStale |= fs::last_write_time(path) > fs::last_write_time("/proc/self/exe");

    Source source;
    const std::string include = "#include \"";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(include)) continue;
        // In `#include "bake/core/Files.h"` the name starts at 10 and the closing quote is at 27,
        // which leaves 17 characters.
        source.uses.push_back(line.substr(include.size(), line.find('"', include.size()) - include.size()));
    }
    // A header stands for the code behind it, so an edit to the .cpp file beside it changes the
    // key too. A .cpp file lists itself here, which `AddSource` cuts short.
    const std::string body = fs::path(name).replace_extension(".cpp");
    if (fs::exists(options.sources / body)) source.uses.push_back(body);

    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });  // Formatting changes nothing.
    source.digest = Digest(text);
    return source;
}

// A missing file, broken CBOR, an absent field and a wrong type all throw, and all end as "not
// cached". The recipe is then baked again and its entry replaced.
std::optional<Product> Cache::Find(const std::string& key) const try {
    const Json entry = Json::from_cbor(ReadFile(options.cache / key));
    Product product{.files = Unpacked(entry.at("files")),
                    .previews = Unpacked(entry.at("previews")),
                    .listing = entry.at("listing"),
                    .neededBundles = entry.at("neededBundles"),
                    .neededResources = entry.at("neededResources")};
    for (const Json& bundle : entry.at("bundles")) {
        // The values follow the order of the fields in `Bundle`, and the shelf is stored as its
        // number.
        product.bundles.push_back(
            {bundle.at("name"), bundle.at("shelf"), bundle.at("objects"), Unpacked(bundle.at("files"))});
    }
    return product;
} catch (const std::exception&) {
    return {};
}

void Cache::Keep(const std::string& key, const Product& product) const {
    if (isProgramStale) return;
    Json entry{{"files", Packed(product.files)},
               {"previews", Packed(product.previews)},
               {"listing", product.listing},
               {"neededBundles", product.neededBundles},
               {"neededResources", product.neededResources},
               {"bundles", Json::array()}};
    for (const Bundle& bundle : product.bundles) {
        entry["bundles"].push_back({{"name", bundle.name},
                                    {"shelf", bundle.shelf},
                                    {"objects", bundle.objects},
                                    {"files", Packed(bundle.files)}});
    }
    std::string bytes;
    Json::to_cbor(entry, bytes);
    WriteFile(options.cache / key, bytes);
}

}  // namespace Bake
