#include "app/startup/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>

#include "app/files/AppFilesManager.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "engine/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Velmora {

using namespace Tessavo::ApplicationUtils;
using Platform::KeyValueStore;

Engine::Result<std::unique_ptr<DataFolder>> DataFolder::Open(const std::string& path) {
    std::error_code error;
    const bool isCreated = std::filesystem::create_directories(path, error);
    const std::string root = error ? path : std::filesystem::canonical(path, error).string();
    // The folder itself carries the lock, so a read-only disk is no obstacle and a crash leaves nothing behind.
    Platform::FileDescriptor lock(error ? -1 : open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) {
        if (!error) error = {errno, std::generic_category()};
        return Engine::Failure{fmt::format("Cannot use the data folder {}: {}", path, error.message())};
    }
    if (flock(*lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Engine::Failure{fmt::format("The data folder {} is in use by another running Velmora", path)};
    }
    // Only a folder of our own making is closed to others: one that was there is someone's choice, or the system's.
    struct stat status {};
    if (fstat(*lock, &status) != 0) {
        return Engine::Failure{fmt::format("Cannot use the data folder {}: {}", path, std::strerror(errno))};
    }
    if (isCreated) {
        fchmod(*lock, S_IRWXU);
    } else if (status.st_uid != geteuid()) {
        return Engine::Failure{fmt::format("The data folder {} belongs to another user", path)};
    } else if (status.st_mode & (S_IWGRP | S_IWOTH)) {
        return Engine::Failure{fmt::format("The data folder {} can be written by other users", path)};
    }

    return std::make_unique<DataFolder>(std::move(lock), root);
}

DataFolder::DataFolder(Platform::FileDescriptor lock, const std::string& root)
    : lock(std::move(lock)),
      // The preferences hold the consent, which damage that leaves a file's form whole must not turn on.
      preferences(std::make_shared<KeyValueStore>(root + "/prefs.json", Platform::Files::Access::Default,
                                                  KeyValueStore::Copies::Two)),
      secureStore(std::make_shared<KeyValueStore>(root + "/keys.json", Platform::Files::Access::OwnerOnly,
                                                  KeyValueStore::Copies::Two)) {
    AppFilesManager::SetRootPath(root);
    AppFilesManager::UseSecureStore(secureStore);
    AppPlayerPrefs::Use(preferences);
    AppPlayerPrefs::ClearCaches();
}

DataFolder::~DataFolder() {
    if (const auto saved = AppPlayerPrefs::Save(); !saved) Engine::Log::Error("{}", saved.Error());
    AppPlayerPrefs::Use(std::make_shared<KeyValueStore>());
    AppFilesManager::UseSecureStore(std::make_shared<KeyValueStore>());
}

}  // namespace Velmora
