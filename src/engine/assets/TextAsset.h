/*
 * Declares two assets that give a TYPE name and a static Read, the name being what the resource
 * loader puts in its error message.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace Engine {

class AssetReader;

/// Any bytes.
struct TextAsset {
    static constexpr std::string_view TYPE = "TextAsset";
    static std::shared_ptr<TextAsset> Read(AssetReader& reader);

    std::string name;
    std::string bytes;
};

struct JsonAsset {
    static constexpr std::string_view TYPE = "JsonAsset";
    static std::shared_ptr<JsonAsset> Read(AssetReader& reader);

    std::shared_ptr<const Json> value;
};

}  // namespace Engine
