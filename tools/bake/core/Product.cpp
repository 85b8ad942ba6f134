/*
 * Collects the objects and payload files that a recipe makes into named bundles, and refuses a
 * second object of the same name unless it is another piece of a sprite atlas.
 */
#include "bake/core/Product.h"

#include "bake/core/Files.h"

namespace Bake {

void Bundle::Add(const std::string& object, Json fields) {
    if (!objects.contains(object)) {
        objects[object] = std::move(fields);
    } else if (fields.at("type") == "SpriteAtlas") {
        // Only the sprites of a later piece are taken. One with a known name replaces the earlier
        // sprite.
        objects[object]["sprites"].update(fields.at("sprites"));
    } else {
        throw Error("two objects in the bundle " + name + " are named " + object);
    }
}

void Bundle::AddTextAsset(const std::string& object, std::string bytes) {
    const std::string file = object + ".bytes";
    // Comes before the bytes are stored, so that a duplicate name throws without replacing the
    // first object's file.
    Add(object, {{"type", "TextAsset"}, {"file", file}});
    files[file] = std::move(bytes);
}

void Bundle::AddJsonAsset(const std::string& object, Json value) {
    Add(object, {{"type", "JsonAsset"}, {"value", std::move(value)}});
}

Bundle& Product::BundleNamed(const std::string& name, Shelf shelf) {
    for (Bundle& bundle : bundles) {
        if (bundle.name == name && bundle.shelf == shelf) return bundle;
    }
    // Callers may hold on to the reference, since a `std::list` does not move its bundles when it
    // grows.
    return bundles.emplace_back(Bundle{name, shelf});
}

}  // namespace Bake
