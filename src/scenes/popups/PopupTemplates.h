#pragma once

#include "screens/windows/BaseGUIControl.h"

/// Templates of the popups that more than one scene may hold.
namespace Velmora {

BaseGUIPopup& GalleryAccessPopupTemplate(Engine::SceneObject& parent);
BaseGUIPopup& BundleDownloadPopupTemplate(Engine::SceneObject& parent);
BaseGUIPopup& RateAppPopupTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
