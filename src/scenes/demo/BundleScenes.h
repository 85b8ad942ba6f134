#pragma once

#include "engine/di/Container.h"

namespace Velmora {

inline constexpr const char* BUNDLES_SCENE = "Bundles";

void BuildBundlesScene(Engine::SceneObject& root, Engine::Container& container);
/// The scene that the bundle "test" names.
void BuildBundledScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
