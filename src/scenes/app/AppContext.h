#pragma once

#include <string>

#include "engine/di/Container.h"

namespace Velmora {

/// The deployer's content address, or else the cloud folder that is installed beside the assets.
std::string StorageUrl();

/// Runs the app-wide installers with the app's own values.
void InstallAppContext(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
