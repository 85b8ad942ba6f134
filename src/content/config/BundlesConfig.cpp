/*
 * Reads the list of bundles and answers questions about one by name. The questions build on each
 * other: the search finds the entry, the entry tells whether the bundle is downloaded, and only
 * for a downloaded one are the stored version and the file looked at.
 */
#include "content/config/BundlesConfig.h"

#include <strings.h>

#include "app/files/AppFilesManager.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "content/config/JsonRecord.h"
#include "platform/storage/Files.h"

namespace Tessavo::BundlesSystem {
namespace {

using namespace ApplicationUtils;

BundleInfoContainer ReadBundleInfo(const Engine::Json& json) {
    BundleInfoContainer info;
    JsonRecord::Read(json, "BundleName", info.BundleName);
    JsonRecord::Read(json, "Version", info.Version);
    JsonRecord::Read(json, "IsLocal", info.IsLocal);
    return info;
}

}  // namespace

Engine::Result<BundlesConfig> BundlesConfig::Parse(std::string_view text) {
    return JsonRecord::Parse<BundlesConfig>(text, [](const Engine::Json& root, BundlesConfig& config) {
        JsonRecord::ReadList(root, "AllBundlesInfoList", config.AllBundlesInfoList, ReadBundleInfo);
    });
}

namespace BundlesConfigExtension {

// The first match wins when a name is listed twice. The pointer leads into the config's own list,
// so it must not outlive the config or a change to that list.
const BundleInfoContainer* GetInfoAboutBundle(const std::string& bundleName, const BundlesConfig& config) {
    for (const BundleInfoContainer& info : config.AllBundlesInfoList) {
        if (strcasecmp(info.BundleName.c_str(), bundleName.c_str()) == 0) return &info;
    }
    return nullptr;
}

bool IsExternalBundle(const BundlesConfig& config, const std::string& bundleName) {
    const BundleInfoContainer* info = GetInfoAboutBundle(bundleName, config);
    return info && !info->IsLocal;
}

int GetBundleVersion(const BundlesConfig& config, const std::string& bundleName) {
    const BundleInfoContainer* info = GetInfoAboutBundle(bundleName, config);
    return info ? info->Version : 0;
}

bool IsNeedToUpdateBundle(const BundlesConfig& config, const std::string& bundleName) {
    // Any difference counts, not just a newer version: with 3 stored and 2 listed, the bundle is
    // still due for an update.
    return IsExternalBundle(config, bundleName) &&
           AppPlayerPrefs::GetInt(bundleName + BundlesConfig::BUNDLE_EXTENSION) != GetBundleVersion(config, bundleName);
}

bool IsBundleExistAndValid(const BundlesConfig& config, const std::string& bundleName) {
    // Shipped and unlisted bundles pass without a look at the disk.
    if (!IsExternalBundle(config, bundleName)) return true;
    // Both checks are needed: the stored version can outlast a deleted file, and a file can be
    // there in an outdated version.
    return Platform::Files::Exists(AppFilesManager::DataPathForFile(bundleName + BundlesConfig::BUNDLE_EXTENSION)) &&
           !IsNeedToUpdateBundle(config, bundleName);
}

}  // namespace BundlesConfigExtension
}  // namespace Tessavo::BundlesSystem
