#pragma once

#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "bake/core/Generator.h"

namespace Bake {

/// Where a bundle is published.
enum class Shelf {
    Resources,  ///< Built in; its objects are found by name alone.
    Shipped,    ///< In the app's bundle folder, and listed as local.
    Remote,     ///< In the cloud folder, and listed for download.
};

/// Named objects and their payload files. Bundles of one name from several recipes are published as one.
struct Bundle {
    std::string name;
    Shelf shelf = Shelf::Shipped;
    Json objects = Json::object();
    std::map<std::string, std::string> files;

    /// `fields` holds the object's "type" and whatever that type needs. A sprite atlas may be added piece by piece.
    void Add(const std::string& object, Json fields);
    void AddTextAsset(const std::string& object, std::string bytes);
    void AddJsonAsset(const std::string& object, Json value);
};

/// All that one recipe makes.
struct Product {
    std::list<Bundle> bundles;
    /// Plain files, by their path in the assets folder.
    std::map<std::string, std::string> files;
    /// Pictures for the author's eye, by file name. Only `--preview` writes them.
    std::map<std::string, std::string> previews;
    /// A trigger's "order", "title" and catalogue "record"; null for any other recipe.
    Json listing;
    /// Bundles and resources that other recipes must make, each with the place that asks for it.
    std::map<std::string, std::string> neededBundles;
    std::map<std::string, std::string> neededResources;

    /// This product's bundle of that name, made on first use.
    Bundle& BundleNamed(const std::string& name, Shelf shelf);
};

/// Bakes each .json file of the data folder that it is named after: `const JobKind BANKS{"sounds", BakeBank};`.
/// Jobs run side by side and their products are cached, so one must depend on nothing but its recipe and the files that
/// the recipe names.
using JobKind = Generator<void(const Recipe& recipe, Product& product)>;

}  // namespace Bake
