#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "platform/storage/FileDescriptor.h"

namespace Platform {
class KeyValueStore;
}

namespace Velmora {

/// Holds the folder of saved data for this run alone. While it is open, the preferences, the secure store and
/// `AppFilesManager`'s paths lie in it; it owns the two stores, and hands them to the device that the app gives it.
class DataFolder {
public:
    /// Makes the folder if need be, for its owner alone. Fails when another running app holds it, or when a folder
    /// that was there belongs to another user or can be written by others.
    static Engine::Result<std::unique_ptr<DataFolder>> Open(const std::string& path);

    DataFolder(Platform::FileDescriptor lock, const std::string& root);
    ~DataFolder();

    const std::shared_ptr<Platform::KeyValueStore>& Preferences() const { return preferences; }
    const std::shared_ptr<Platform::KeyValueStore>& SecureStore() const { return secureStore; }

private:
    Platform::FileDescriptor lock;
    std::shared_ptr<Platform::KeyValueStore> preferences;
    std::shared_ptr<Platform::KeyValueStore> secureStore;
};

}  // namespace Velmora
