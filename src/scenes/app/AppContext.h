#pragma once

#include <string>

#include "engine/di/Container.h"
#include "platform/device/Device.h"

namespace Velmora {

/// The deployer's content address, or else the cloud folder that is installed beside the assets.
std::string StorageUrl();

/// Runs the app-wide installers with the app's own values, on the device that the app owns.
void InstallAppContext(Engine::SceneObject& root, Engine::Container& container, Platform::Device& device);

}  // namespace Velmora
