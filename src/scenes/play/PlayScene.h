#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// A toy and the screens over it. The setting "playScreen" names the class of the play screen.
void BuildPlayScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
