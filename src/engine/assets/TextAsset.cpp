/*
 * Builds each asset from its reader's JSON fields, "file" for bytes and "value" for a tree; a
 * missing field throws from `at`.
 */
#include "engine/assets/TextAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::Read(AssetReader& reader) {
    return std::make_shared<TextAsset>(reader.Name(), reader.File(reader.Fields().at("file")));
}

std::shared_ptr<JsonAsset> JsonAsset::Read(AssetReader& reader) {
    return std::make_shared<JsonAsset>(std::make_shared<Json>(reader.Fields().at("value")));
}

}  // namespace Engine
