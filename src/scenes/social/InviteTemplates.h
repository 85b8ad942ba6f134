#pragma once

#include "engine/scene/SceneObject.h"

class GUIManagerBase;

namespace Velmora {

/// Gives a scene the invite screens and their controller.
void AddInviteFlow(GUIManagerBase& manager);
/// The round button that starts the flow, for a header row.
Engine::SceneObject& AddInviteButton(Engine::SceneObject& parent);

}  // namespace Velmora
