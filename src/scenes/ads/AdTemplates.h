#pragma once

#include "installers/AdvertisementInGameInstaller.h"

class BaseGUIPopup;

namespace Velmora {

/// The installer of a scene's rewarded unlocks, with the app's own values.
Scripts::AdvertisementInGame::AdvertisementInGameInstaller InGameAds();

/// The offer that unlocks creation's ingredients.
BaseGUIPopup& CreationAdOfferTemplate(Engine::SceneObject& parent);
/// The offer that unlocks one trigger. It needs the scene's `TriggerPreviewController`, which shows through it.
BaseGUIPopup& TriggerAdOfferTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
