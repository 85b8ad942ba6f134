#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// Runs the triggers installer with the app's own values: the catalogue, the presets, the banks and the host.
/// The scene's own installer binds the `TouchManager`, the `TapticEngine` and the `IconsLoader`.
void InstallToys(Engine::Container& container);

}  // namespace Velmora
