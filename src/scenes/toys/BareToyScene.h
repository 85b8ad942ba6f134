#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// Toys and a play surface with no screen round them.
void BuildBareToyScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
