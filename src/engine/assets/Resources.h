#pragma once

#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"

/// The assets that are built into the app. Any thread may load them; each is decoded on first use and then kept.
namespace Engine::Resources {

/// The assets folder of the installed app or of the build tree that this program lies in.
std::string DefaultFolder();

/// Opens every bundle in the folder's "Resources".
Result<> Open(const std::string& assetsFolder);
void Close();
const std::string& Folder();

/// A file of the assets folder, such as "configs/localization.txt".
Result<std::string> ReadFile(const std::string& relativePath);

/// The bundle that holds this object, or null.
Bundle* HolderOf(const std::string& name);

/// Null, with an error logged, when there is no such object.
template <class T>
std::shared_ptr<T> Load(const std::string& name) {
    Bundle* holder = HolderOf(name);
    auto object = holder ? holder->Load<T>(name) : nullptr;
    if (!object) Log::Error("There is no {} named {} among the resources", T::TYPE, name);
    return object;
}

/// Forgets every decoded resource that nobody holds.
void UnloadUnused();

}  // namespace Engine::Resources
