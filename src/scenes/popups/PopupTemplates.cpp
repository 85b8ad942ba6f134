/*
 * Builds three dialogs: gallery access, bundle download and app rating. Each template makes a
 * popup window of its own type, fills a card, and assigns the card's buttons and labels to the
 * fields that the popup or its controller works with. The rating dialog differs most: it has a
 * badge that rises over the card, and a controller that owns the stars and the declining button.
 */
#include "scenes/popups/PopupTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/ui/BackKey.h"
#include "scenes/windows/WindowKit.h"
#include "screens/popups/BundleDownloadPopup.h"
#include "screens/popups/GalleryAccessPopup.h"
#include "screens/rating/RateAppPopup.h"
#include "screens/rating/StarsController.h"
#include "screens/windows/GUIParticleSystemComponent.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float BADGE_SIZE = 272;
constexpr float BADGE_RIM = 16;
/// How far the badge stands above the card, and how much of the card it takes.
constexpr float BADGE_RISE = 152;
// Less than the part of the badge that overlaps the card, which is 304 - 152 = 152.
constexpr float BADGE_ROOM = 100;
constexpr Vec2 SPARKLES_SIZE{620, 200};
constexpr float STAR_SIZE = 116;
constexpr float STAR_PITCH = 128;  // Five fit the card on the narrowest screen.

// The tap area is 128 across and the picture 116, so a tap just beside the star still counts. The
// unlit sprite is both the starting picture and the one kept for an unchosen star.
Star& StarTemplate(SceneObject& parent) {
    auto button = TapArea(parent, "Star").Size(STAR_PITCH);
    auto& star = button.Add<Star>();
    star.starButton = button;
    star.startSprite = Resources::Load<Sprite>("star_unlit");
    star.choosedSprite = Resources::Load<Sprite>("star_lit");
    star.image = Picture(button, "Picture", star.startSprite).Size(STAR_SIZE);
    return star;
}

void AddRatingBadge(SceneObject& card) {
    // Raised by its own height of 200, so that its foot meets the card's top edge.
    auto sparkles = Box(card, "Sparkles").Size(SPARKLES_SIZE.x, SPARKLES_SIZE.y).Top(-SPARKLES_SIZE.y).Floating();
    auto& particles = sparkles.Add<ParticleSystem>();
    particles.sprite = Resources::Load<Sprite>("sparkle");
    sparkles.Add<GUIParticleSystemComponent>().componentParticleSystem = particles;

    // With its rim the badge measures 272 + 2 * 16 = 304. Raised by 152, it is centred on the
    // card's top edge. It floats outside the card's layout, so the gap below is what keeps the
    // title clear of it.
    auto badge = Panel(card, "Badge", {.radius = ROUND}).Size(BADGE_SIZE + 2 * BADGE_RIM).Top(-BADGE_RISE).Floating();
    Art(badge, "Picture", "rating_badge").Size(BADGE_SIZE);
    Gap(card, BADGE_ROOM);
}

}  // namespace

BaseGUIPopup& GalleryAccessPopupTemplate(SceneObject& parent) {
    auto popup = PopupWindow<GalleryAccessPopup>(parent, "GalleryAccessPopup", PopupTypes::GalleryAccess);
    ReportWindow(*popup, {Events::GalleryAccessShow, Events::GalleryAccessHide});
    auto card = Dialog(popup);
    DialogHead(card, Icon::Gallery, "GalleryAccess/title", "GalleryAccess/message");
    popup->openButton = DialogButton(card, "OpenSettingsButton", "GalleryAccess/open");
    popup->closeButton = TextButton(card, "NotNowButton", "Common/not_now", SECONDARY_BUTTON);
    // The back key goes with the button that declines, so that leaving this way never opens the
    // settings.
    popup->closeButton->Object().Add<BackKey>();
    return *popup;
}

BaseGUIPopup& BundleDownloadPopupTemplate(SceneObject& parent) {
    auto popup = PopupWindow<BundleDownloadPopup>(parent, "BundleDownloadPopup", PopupTypes::BundleDownload);
    auto card = Dialog(popup);
    // The message label is handed to the popup, which needs it for the bundle's details. The other
    // two dialogs have fixed messages.
    popup->bundleInfoText = DialogHead(card, Icon::Download, "BundleDownload/title", "").message;
    popup->downloadButton = DialogButton(card, "DownloadButton", "BundleDownload/download");
    popup->cancelButton = TextButton(card, "CancelButton", "Common/not_now", SECONDARY_BUTTON);
    popup->cancelButton->Object().Add<BackKey>();
    return *popup;
}

BaseGUIPopup& RateAppPopupTemplate(SceneObject& parent) {
    auto popup = PopupWindow<RateAppPopup>(parent, "RateAppPopup", PopupTypes::RateApp);
    ReportWindow(*popup, {Events::RateAppShow, Events::RateAppHide});
    auto card = Dialog(popup);
    // Goes first, since the gap it adds has to come above the title.
    AddRatingBadge(card);
    Paragraph(card, "Title", POPUP_TITLE, "RateApp/title");
    Paragraph(card, "Message", BODY, "RateApp/message");

    auto& stars = card.Add<StarsController>();
    // The row is left empty here. The controller gets the row and the star template, and so
    // decides how many stars there are.
    stars.starsParent = Row(card, "Stars").Padding(0, TILE_GAP);
    stars.starTemplate = StarTemplate;
    // Belongs to the stars controller, where the other dialogs give this button to the popup
    // itself.
    stars.backButton = TextButton(card, "NotNowButton", "Common/not_now", SECONDARY_BUTTON);
    stars.backButton->Object().Add<BackKey>();
    stars.tapOnStarEvent = AnalyticsTable::Event(Events::RateAppStar);
    stars.cancelRatigEvent = AnalyticsTable::Event(Events::RateAppCancel);
    stars.rateAppPopup = AnalyticsTable::Event(Events::RateAppAnswer);
    stars.countStars = AnalyticsTable::IntParam(Params::CountStars);
    popup->starsController = stars;
    return *popup;
}

}  // namespace Velmora
