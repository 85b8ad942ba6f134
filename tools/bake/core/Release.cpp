/*
 * Merges what the recipes made into one product, then builds a map of paths to bytes and brings
 * the disk in line with it. Publish depends on its order: the catalogue is itself a bundle, so it
 * comes before the checks and the archives, and the download list follows the last config that it
 * has to name. Only Write changes the disk, so a failed check leaves both folders as they were.
 */
#include "bake/core/Release.h"

#include <fmt/format.h>

#include <set>

#include "bake/core/Archive.h"
#include "bake/core/Files.h"
#include "bake/core/Translations.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr int JSON_INDENT = 2;

/// Never 0, which is the version of a file that a device does not have.
int VersionOf(const std::string& bytes) {
    // Seven hex digits reach at most 268435455, so adding 1 still fits an int, while eight could
    // overflow it.
    constexpr int DIGITS = 7;
    return 1 + std::stoi(Digest(bytes).substr(0, DIGITS), nullptr, 16);
}

// The values of needed are the places that asked, so the error points at the recipe to correct. It
// stops at the first missing name in the map's order.
void RequireAll(const std::map<std::string, std::string>& needed, const std::set<std::string>& made, const char* what) {
    for (const auto& [name, place] : needed) {
        if (made.contains(name)) continue;
        throw Error(fmt::format("{}: expected a {} that some recipe makes, found \"{}\"", place, what, name));
    }
}

}  // namespace

void Release::Add(Product product) {
    for (Bundle& part : product.bundles) {
        Bundle& whole = all.BundleNamed(part.name, part.shelf);
        for (const auto& [name, fields] : part.objects.items()) whole.Add(name, fields);
        whole.files.merge(part.files);
    }
    for (auto& [name, bytes] : product.files) files["assets/" + name] = std::move(bytes);
    // merge keeps an entry that is already there, so an error quotes the first place that asked
    // for a name.
    all.neededBundles.merge(product.neededBundles);
    all.neededResources.merge(product.neededResources);
    if (!product.listing.is_null()) listings.push_back(std::move(product.listing));
}

int Release::Publish() {
    AddCatalogue();
    CheckReferences();
    AddBundles();
    AddPlainData();
    AddDownloadList();
    return Write();
}

void Release::AddCatalogue() {
    // Stable, so listings with the same order stay in the sequence in which they were added.
    std::ranges::stable_sort(listings, {}, [](const Json& listing) { return listing.at("order").get<int>(); });
    Json records = Json::array();
    Json builtIn = Json::array();
    std::map<std::string, std::string> titles;
    for (const Json& listing : listings) {
        const std::string id = listing.at("record").at("Id");
        records.push_back(listing.at("record"));
        titles["TriggersTitle/" + id] = listing.at("title");
        if (listing.at("isBuiltIn")) builtIn.push_back(id);
    }
    all.BundleNamed("catalogue", Shelf::Resources).AddJsonAsset("triggers_data", builtIn);
    AddConfig("triggersDataConfig.json", Json{{"triggerSettings", records}}.dump(JSON_INDENT));
    // The titles go in as extra terms, so a title whose key has another text in a .csv file fails
    // here.
    AddConfig("localization.txt", JoinTranslations(options.data / "text", titles));
}

void Release::CheckReferences() const {
    std::set<std::string> bundles;
    std::set<std::string> resources;
    for (const Bundle& bundle : all.bundles) {
        if (bundle.shelf != Shelf::Resources) {
            if (!bundles.insert(bundle.name).second) throw Error("two bundles are named " + bundle.name);
            continue;
        }
        // Resources are asked for by object name, without a bundle, so a name must be unique
        // across all these bundles together.
        for (const auto& object : bundle.objects.items()) {
            if (!resources.insert(object.key()).second) throw Error("two resources are named " + object.key());
        }
    }
    // Content may be made before any of its sound.
    if (fs::exists(options.data / "sounds")) RequireAll(all.neededBundles, bundles, "bundle");
    RequireAll(all.neededResources, resources, "resource");
}

void Release::AddBundles() {
    Json list = Json::array();
    for (const Bundle& bundle : all.bundles) {
        const std::string name = bundle.name + ".vidnet3d";
        std::string bytes = Archive(bundle);
        if (bundle.shelf == Shelf::Resources) {
            files["assets/Resources/" + name] = std::move(bytes);
            continue;
        }
        const bool isLocal = bundle.shelf == Shelf::Shipped;
        // The version comes from the archive's bytes, so it follows the content. It must be taken
        // before the next line moves the bytes away.
        list.push_back({{"BundleName", bundle.name}, {"Version", VersionOf(bytes)}, {"IsLocal", isLocal}});
        files[isLocal ? "assets/Bundles/" + name : CloudPath(name)] = std::move(bytes);
    }
    AddConfig("bundlesConfig.json", Json{{"AllBundlesInfoList", list}}.dump(JSON_INDENT));
}

void Release::AddPlainData() {
    for (const auto& name : ListFiles(options.data)) {
        if (name == "settings.json" || name.starts_with("pages/") || name.starts_with("shaders/")) {
            files["assets/" + name] = ReadFile(options.data / name);
        } else if (name == "remoteConfig.json") {
            // Stays outside the folder that CloudPath names after the app version.
            files["cloud/" + name] = ReadFile(options.data / name);
        }
    }
}

void Release::AddConfig(const std::string& name, const std::string& text) {
    files["assets/configs/" + name] = files[CloudPath(name)] = text;
    downloads.push_back({{"AssetName", name}, {"Version", VersionOf(text)}});
}

void Release::AddDownloadList() {
    const std::string name = "assetsConfig.json";
    // Bypasses AddConfig, which would enter the list among its own downloads.
    files["assets/configs/" + name] = files[CloudPath(name)] = Json{{"AllDynamicContent", downloads}}.dump(JSON_INDENT);
}

std::string Release::CloudPath(const std::string& name) const {
    return fmt::format("cloud/ANDROID/{}/{}", options.appVersion, name);
}

int Release::Write() const {
    for (const std::string folder : {"assets/", "cloud/"}) {
        for (const auto& name : ListFiles(options.out / folder)) {
            // A file that the map lacks is a leftover, as the map already holds everything to be
            // published.
            if (!files.contains(folder + name)) fs::remove(options.out / folder / name);
        }
    }
    int written = 0;
    for (const auto& [name, bytes] : files) {
        const fs::path path = options.out / name;
        // A file with equal bytes is not touched and not counted.
        if (fs::exists(path) && ReadFile(path) == bytes) continue;
        WriteFile(path, bytes);
        ++written;
    }
    return written;
}

}  // namespace Bake
