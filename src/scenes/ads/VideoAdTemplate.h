#pragma once

#include "screens/ads/video/CustomAdsController.h"

namespace Velmora {

/// The in-house video ad, on a canvas of its own above the scene's windows.
Tessavo::Ads::CustomAdsController& VideoAdTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
