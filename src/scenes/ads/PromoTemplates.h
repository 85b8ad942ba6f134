#pragma once

#include "screens/promo/CrossPromoBanner.h"
#include "screens/promo/CrosspromoViewController.h"
#include "screens/promo/PromoPopup.h"
#include "theme/Node.h"

/// The three places where the partner's apps are presented.
namespace Velmora {

/// Fills the play scene's canvas, and so comes after its windows.
PromoPopup& PartnerPopup(Engine::SceneObject& canvas);
/// As wide as a page's content, for the settings screens.
Theme::Node<CrossPromoBanner> PartnerBanner(Engine::SceneObject& parent);
/// A glass pill, for the photo slime's elements.
Theme::Node<CrosspromoViewController> PartnerLink(Engine::SceneObject& parent);

}  // namespace Velmora
