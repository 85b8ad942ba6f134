/*
 * Turns the text of the assets configuration into a list of file names with their versions,
 * reading each entry of "AllDynamicContent" through ReadItem.
 */
#include "content/config/AssetsConfig.h"

#include "content/config/JsonRecord.h"

namespace Tessavo::BundlesSystem {
namespace {

AssetsItem ReadItem(const Engine::Json& json) {
    AssetsItem item;
    JsonRecord::Read(json, "AssetName", item.AssetName);
    // An entry whose version is not assigned keeps 0.
    JsonRecord::Read(json, "Version", item.Version);
    return item;
}

}  // namespace

Engine::Result<AssetsConfig> AssetsConfig::Parse(std::string_view text) {
    return JsonRecord::Parse<AssetsConfig>(text, [](const Engine::Json& root, AssetsConfig& config) {
        JsonRecord::ReadList(root, "AllDynamicContent", config.AllDynamicContent, ReadItem);
    });
}

}  // namespace Tessavo::BundlesSystem
