#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// The two scenes share their three pages, and differ in what the pages say.
void BuildOnBoardingScene(Engine::SceneObject& root, Engine::Container& container);
void BuildOnBoardingUpdateScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
