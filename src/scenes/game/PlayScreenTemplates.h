#pragma once

#include "screens/windows/BaseGUIControl.h"

/// The two screens that can lie over a toy.
namespace Velmora {

BaseGUIScreen& TriggersInGameScreenTemplate(Engine::SceneObject& parent);
BaseGUIScreen& InGameScreenTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
