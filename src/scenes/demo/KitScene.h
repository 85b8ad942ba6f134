#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// A page that shows every piece of the kit, for working on the theme.
void BuildKitScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
