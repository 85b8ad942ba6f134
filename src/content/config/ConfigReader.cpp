/*
 * Supplies the parts that the header's templates rely on: reading a configuration from the data
 * folder, deciding whether a downloaded copy may be used, and giving up one that may not. The
 * downloaded copy is tried first, and each refusal ends in the built-in copy.
 */
#include "content/config/ConfigReader.h"

#include "app/debug/AppDebugModes.h"
#include "app/files/AppFilesManager.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "content/download/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "platform/storage/Files.h"

namespace Tessavo::ApplicationUtils {
namespace {

constexpr DebugTopic LOG{AppDebugModes::COMMON};

}  // namespace

void ConfigReader::Initialize() {
    LOG("Initialize : ConfigReader");
}

Engine::Result<std::string> ConfigReader::LoadContentFromConfig(const std::string& configName) const {
    return AppFilesManager::ReadTextFromFileWithProtection(AppFilesManager::DataPathForFile(configName));
}

Engine::Result<AppFilesManager::SalvagedText> ConfigReader::SalvageContentFromConfig(
    const std::string& configName) const {
    return AppFilesManager::SalvageTextFromFileWithProtection(AppFilesManager::DataPathForFile(configName));
}

// Tells only that the file is there, not that it can be read. Asking first lets an absent download
// lead to the built-in copy without a logged error.
bool ConfigReader::IsExistConfig(const std::string& configName) const {
    return Platform::Files::Exists(AppFilesManager::DataPathForFile(configName));
}

bool ConfigReader::IsNeedReadFromLocalConfig(const std::string& configName) const {
    // Outside safe mode the version is not compared. In safe mode it must be equal, so a text
    // stored by an older or a newer app is refused alike.
    return adapter.isSafeModeForLaunch &&
           AppPlayerPrefs::GetString(AppVersionKey(configName)) != Engine::Application::Version();
}

std::optional<std::string> ConfigReader::ResourceText(const std::string& name) {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(name);
    // A missing resource gives no value, which Parse passes on without parsing; an empty one is
    // still parsed.
    return asset ? std::optional(asset->bytes) : std::nullopt;
}

// These failures would come back on every read of the same file. Any other may pass, so the caller
// keeps that copy.
bool ConfigReader::IsOfNoUse(int readFailure) {
    return readFailure == AppFilesManager::DAMAGED || readFailure == EFBIG;
}

Engine::Result<> ConfigReader::CheckDownloaded(const std::string& configName, const std::string& text) {
    return BundlesSystem::ContentFile::Check(configName, text);
}

// Removes only the preference under the configuration's name; the file itself stays where it is.
void ConfigReader::ForgetDownloaded(const std::string& configName, const std::string& why) {
    Engine::Log::Warning("The downloaded {} is not used, and will be fetched again: {}", configName, why);
    AppPlayerPrefs::DeleteKey(configName);  // The next write takes it to the disk, and a run that dies sees it again.
}

void ConfigReader::LogDefault(const std::string& nameConfig, bool isValid) {
    LOG.As(isValid ? "Local config Valid" : "Local config invalid")("{}", nameConfig);
}

}  // namespace Tessavo::ApplicationUtils
