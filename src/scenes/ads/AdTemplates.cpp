/*
 * Supplies a scene's rewarded unlocks with their values, and builds the two popups that offer an
 * ad. The popups differ in their frame and message but share `AddOfferButtons`, which fills in the
 * same two buttons and the same event. Links and events are looked up while building, so the
 * settings must be loaded first.
 */
#include "scenes/ads/AdTemplates.h"

#include "app/startup/DeploymentSettings.h"
#include "engine/text/Localization.h"
#include "engine/ui/BackKey.h"
#include "scenes/ads/VideoAdTemplate.h"
#include "scenes/windows/WindowKit.h"
#include "screens/ads/AdvertismentWarningPopupForTriggers.h"
#include "screens/settings/OpenHyperlinks.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/consent/LinkCollector.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

void AddOfferButtons(AdvertismentWarningPopup& popup, SceneObject& card) {
    popup.playAdsButton = DialogButton(card, "WatchButton", "AdOffer/play");
    popup.closeButton = TextButton(card, "NotNowButton", "Common/not_now", SECONDARY_BUTTON);
    // The back key goes with the refusal, not with the button that plays the ad.
    popup.closeButton->Object().Add<BackKey>();
    popup.showAdsScreen = AnalyticsTable::Event(Events::AdOfferShow);
}

}  // namespace

// The video template is passed as a function, so no ad window is built here.
Scripts::AdvertisementInGame::AdvertisementInGameInstaller InGameAds() {
    return {.advertisementEvents = {AnalyticsTable::Event(Events::RewardedVideo),
                                    AnalyticsTable::StringParam(Params::AdResult),
                                    AnalyticsTable::StringParam(Params::AdTarget),
                                    AnalyticsTable::StringParam(Params::IsCustomVideo)},
            .customAdsSettings = {{{LazyAsset<TextAsset>("ad_clip"), DeploymentSettings::Current().links.videoAd}}},
            .customAdsControllerPrefab = VideoAdTemplate,
            .isSaveTriggerAvalabilityForAdsInPlayerProfile = true};
}

BaseGUIPopup& CreationAdOfferTemplate(SceneObject& parent) {
    auto popup = PopupWindow<AdvertismentWarningPopup>(parent, "CreationAdOffer", PopupTypes::AdvertisementWarning);
    auto card = Dialog(popup);
    DialogHead(card, Icon::Gift, "AdOffer/creation_title", "AdOffer/creation_message");
    AddOfferButtons(*popup, card);
    return *popup;
}

BaseGUIPopup& TriggerAdOfferTemplate(SceneObject& parent) {
    // Built from a bare layer with no scrim, so that the trigger's preview stays visible; the card
    // sits near the bottom for the same reason. The popup's type, which `PopupWindow` takes as an
    // argument in the other offer, is therefore set by hand.
    auto window = Layer(parent, "TriggerAdOffer").Blocking();
    auto& popup = window.Add<AdvertismentWarningPopupForTriggers>();
    popup.popupType = PopupTypes::AdvertisementWarningFromTrigger;

    auto card = Dialog(window).Bottom(2 * MARGIN);
    popup.triggerNameLabel = Paragraph(card, "Title", POPUP_TITLE);
    auto message = Paragraph(card, "Message", BODY).Blocking();
    message->EnableLinks(ACCENT);
    const auto links = Brenquil::Analytics::PrivacyPolicy::LinkCollector::FromSettings();
    // The sentence carries a link, so it is formatted here instead of being passed to `Paragraph`
    // as a key.
    message->SetText(Localization::Format("AdOffer/trigger_message", links->PrivacyPolicyLink()));
    message.Add<Brenquil::ForLinks::OpenHyperlinks>().text = message;
    Gap(card, GUTTER);
    AddOfferButtons(popup, card);
    return popup;
}

}  // namespace Velmora
