#pragma once

#include "installers/AdvertisementInGameInstaller.h"

class BaseGUIPopup;

namespace Velmora {

/// The installer of a scene's rewarded unlocks, with the app's own values.
Scripts::AdvertisementInGame::AdvertisementInGameInstaller InGameAds();

/// The offer that unlocks creation's ingredients.
BaseGUIPopup& CreationAdOfferTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
