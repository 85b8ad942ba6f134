/*
 * Builds the partner's popup, banner and link button, and fills in the controllers that run them.
 * Each function lays out the nodes first and then hands them to a controller, together with its
 * analytics events. The art is named by resource, and the popup's picture waits for its first
 * showing.
 */
#include "scenes/ads/PromoTemplates.h"

#include "app/startup/DeploymentSettings.h"
#include "engine/ui/Mask.h"
#include "scenes/ads/LazyTile.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float POPUP_PICTURE_HEIGHT = 460;
constexpr float BANNER_HEIGHT = 600;
constexpr float BANNER_PADDING = 40;
constexpr float BANNER_WORDS_WIDTH = 460;
// Counts the resources `partner_banner_0` to `partner_banner_2`; a further picture needs the next
// number and a higher count here.
constexpr int BANNER_PICTURES = 3;

void AddBannerWords(SceneObject& banner) {
    auto words = Column(banner, "Words").Width(BANNER_WORDS_WIDTH).Left(BANNER_PADDING);
    words.On(GLASS).Round(ROW_RADIUS).Padding(BANNER_PADDING).Spacing(GUTTER).AlignChildren(0, 0.5f);
    Label(words, "Title", POPUP_TITLE, "Partner/mirrowen").Tint(WHITE);
    // The caption wraps inside the padding: 460 less 40 on either side leaves 380.
    Label(words, "Caption", CAPTION, "Partner/mirrowen_caption")
        .Width(BANNER_WORDS_WIDTH - 2 * BANNER_PADDING)
        .Wrap()
        .Tint(TINT);
    Gap(words, GUTTER);
    auto pill = Row(words, "GetApp").On(WHITE_PILL).Height(TOUCH_SIZE).Padding(MARGIN, 0);
    Label(pill, "Label", LABEL, "Partner/get").Tint(ACCENT);
}

}  // namespace

PromoPopup& PartnerPopup(SceneObject& canvas) {
    auto layer = Layer(canvas, "Partner");
    // Hidden before anything is put in it, as `LazyTile` requires: its loader gets the resource
    // only after it is added, so it must not wake at once.
    auto window = Box(layer, "PartnerPopup").Fill().Hidden();
    Scrim(window);
    auto card = Dialog(window);
    LazyTile(card, "Picture", "partner_popup").FillWidth().Height(POPUP_PICTURE_HEIGHT);
    Gap(card, GUTTER);
    Paragraph(card, "Title", POPUP_TITLE, "Partner/popup_title");
    Paragraph(card, "Message", BODY, "Partner/popup_message");
    Gap(card, GUTTER);

    // The controller sits on the layer, which stays active, and not on the hidden window that it
    // is given as `root`.
    auto& popup = layer.Add<PromoPopup>();
    popup.url = DeploymentSettings::Current().links.partnerPopup;
    popup.root = window;
    popup.canvasGroup = layer;
    popup.ok_button = DialogButton(card, "PartnerGoButton", "Partner/popup_go");
    popup.close_button = TextButton(card, "PartnerSkipButton", "Common/not_now", SECONDARY_BUTTON);
    popup.showWindowEvent = AnalyticsTable::Event(Events::PromoPopupShow);
    popup.hideWindowEvent = AnalyticsTable::Event(Events::PromoPopupHide);
    popup.goToPromoEvent = AnalyticsTable::Event(Events::PromoPopupGo);
    popup.skipPromoEvent = AnalyticsTable::Event(Events::PromoPopupSkip);
    return popup;
}

// The whole card is the button, with the slides clipped to its rounded shape. The words are added
// to the card and not to `slides`, so they stay in place while the pictures change.
Node<CrossPromoBanner> PartnerBanner(SceneObject& parent) {
    auto card = TapArea(parent, "PartnerBanner").Size(ContentWidth(), BANNER_HEIGHT);
    Panel(card, "Backing", {PRIMARY_TOP, PRIMARY_BOTTOM, TILE_RADIUS, TILE_SHADOW}).Fill();
    auto slides = Box(card, "Slides").Fill();
    slides.Add<Mask>().cornerRadius = TILE_RADIUS;

    auto& banner = card.Add<CrossPromoBanner>();
    banner.contentRoot = slides;
    // The slides are square-cornered and abut: the mask alone rounds the card, so a slide in passage shows no seam.
    banner.currentImage = Tile(slides, "FirstSlide").Fill().Round(0);
    // Two images take part in a change of slide, the current one and the new one; the second stays
    // hidden until then.
    banner.newImage = Tile(slides, "SecondSlide").Fill().Round(0).Hidden();
    banner.spaceBetweenSlides = 0;
    for (int i = 0; i < BANNER_PICTURES; ++i) banner.sprites.emplace_back(fmt::format("partner_banner_{}", i));
    banner.contentButton = card;
    banner.showBannerEvent = AnalyticsTable::Event(Events::PromoBannerShow);
    banner.hideBannerEvent = AnalyticsTable::Event(Events::PromoBannerHide);
    AddBannerWords(card);
    return Node(banner);
}

Node<CrosspromoViewController> PartnerLink(SceneObject& parent) {
    auto button = TextButton(parent, "PartnerLink", "Partner/dravelo", GLASS_BUTTON, Icon::Open);
    // The controller lives on the button itself, which is also the single entry in its list of
    // link buttons.
    auto& link = button.Add<CrosspromoViewController>();
    link.linkButtons = {button};
    link.showWindowEvent = AnalyticsTable::Event(Events::PromoLinkShow);
    link.hideWindowEvent = AnalyticsTable::Event(Events::PromoLinkHide);
    return Node(link);
}

}  // namespace Velmora
