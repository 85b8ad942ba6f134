#pragma once

#include "engine/di/Container.h"

class BaseGUIPopup;
class GUIManagerBase;
class SlimeScreenShotMaker;

namespace Velmora {

SlimeScreenShotMaker& CaptureTemplate(Engine::SceneObject& parent);
BaseGUIPopup& ShareAppPopupTemplate(Engine::SceneObject& parent);

/// Gives a scene that has a trigger host its `ShareController` and its share screen.
void AddSharing(GUIManagerBase& manager, Engine::Container& container);

}  // namespace Velmora
