#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "platform/storage/FileDescriptor.h"

namespace Velmora {

/// Holds the folder of saved data for this run alone. While it is open, the preferences, the secure store and
/// `AppFilesManager`'s paths lie in it.
class DataFolder {
public:
    /// Makes the folder if need be. Fails when another running app holds it.
    static Engine::Result<std::unique_ptr<DataFolder>> Open(const std::string& path);

    explicit DataFolder(Platform::FileDescriptor lock) : lock(std::move(lock)) {}
    ~DataFolder();

private:
    Platform::FileDescriptor lock;
};

}  // namespace Velmora
