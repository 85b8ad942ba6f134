#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// The four tabs: every toy, the favourites, the user's own slimes, and the settings.
void BuildHomeScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
