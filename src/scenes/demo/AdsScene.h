#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// The only place where ads are ever shown: the chosen network's, both offers, and the emulator's.
void BuildAdsScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
