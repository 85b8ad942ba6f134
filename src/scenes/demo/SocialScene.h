#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// Tries what no screen of the app reaches: the share-link offer, capture files, and the contact and message bridges.
void BuildSocialScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
