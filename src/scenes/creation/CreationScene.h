#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// Seven steps on a sheet, over the slime that they make.
void BuildCreationScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
