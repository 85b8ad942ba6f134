/*
 * Declares the function that builds the trigger library screen under a parent.
 */
#pragma once

#include "screens/windows/BaseGUIControl.h"

namespace Velmora {

BaseGUIScreen& LibraryTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
