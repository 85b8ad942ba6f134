#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// The first scene of a run, and the hop between later ones.
void BuildEntryScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
