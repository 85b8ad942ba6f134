#pragma once

#include "engine/scene/SceneObject.h"

class BaseGUIScreen;
class SettingsController;

namespace Velmora {

/// The play scene's settings screen.
BaseGUIScreen& SettingsScreenTemplate(Engine::SceneObject& parent);
/// The home scene's settings tab, switched off.
SettingsController& SettingsTabTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
