/*
 * Builds the scene that stands before the others: a hidden loading cover, a hidden privacy notice
 * and the controllers that work with them. PrivacyViewController is handed the cover and the
 * notice, and TransitionScreenController hears of the answer through the notice's buttons. Values
 * from a deep link can select another logo for the cover or drop its caption.
 */
#include "scenes/entry/EntryScene.h"

#include "app/debug/LoggError.h"
#include "app/files/AppConstants.h"
#include "engine/di/Scenes.h"
#include "scenes/app/DeepLinkKeys.h"
#include "screens/entry/PrivacyViewController.h"
#include "screens/entry/TransitionScreenController.h"
#include "screens/settings/OpenHyperlinks.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/deeplink/DeepLinkGameObjectActiveStatus.h"
#include "services/deeplink/DeepLinkReplaceImage.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

using Brenquil::Controller::PrivacyViewController;
using Tessavo::ApplicationUtils::LoggError;

constexpr float LOGO_SIZE = 360;
constexpr float SPINNER_BOTTOM = 280;

TransitionScreenController& AddTransition(SceneObject& root) {
    auto& transition = root.CreateChild("Transition").Add<TransitionScreenController>();
    transition.finishInitModulesEvent = AnalyticsTable::Event(Events::FinishInitModules);
    transition.secondsCountParam = AnalyticsTable::IntParam(Params::SecondsCount);
    transition.choiseOnboardingSceneEvent = AnalyticsTable::Event(Events::ChooseOnboardingScene);
    transition.id_behaviour = AnalyticsTable::StringParam(Params::IdBehaviour);
    // The two variants are the values expected under this key: "1" for the first onboarding scene
    // and "2" for the second.
    transition.key = DeepLinkKeys::ONBOARDING_SCENE;
    transition.variantForFirstScene = "1";
    transition.variantForSecontScene = "2";
    return transition;
}

// Both behaviours of the cover share one key, so a single link value addresses the logo and the
// caption together: "heart" names a logo and no caption entry, "plain" a caption entry and no
// logo.
template <class Behaviour>
Behaviour& AddCoverVariants(SceneObject& cover) {
    auto& behaviour = cover.Add<Behaviour>();
    behaviour.key = DeepLinkKeys::LOADING_COVER;
    behaviour.analyticEvent = AnalyticsTable::Event(Events::DeepLinkVariant);
    behaviour.analyticParamVariantValue = AnalyticsTable::StringParam(Params::Variant);
    return behaviour;
}

Node<> LoadingCover(SceneObject& canvas) {
    auto cover = Box(canvas, "LoadingCover").Fill().Hidden();
    auto brand = Column(cover, "Brand").Spacing(GUTTER);

    auto& logo = AddCoverVariants<DeepLinkReplaceImage>(cover);
    logo.target = Picture(brand, "Logo", nullptr).Size(LOGO_SIZE);
    logo.defaultVariant.sprite = LazyAsset<Sprite>("app_icon");
    logo.variants = {{"heart", LazyAsset<Sprite>("heart")}, {"star", LazyAsset<Sprite>("star_lit")}};

    Gap(brand, GUTTER);
    Label(brand, "AppName", TITLE).Literal(Tessavo::ApplicationUtils::AppConstants::PRODUCT_NAME);
    auto& caption = AddCoverVariants<DeepLinkGameObjectActiveStatus>(cover);
    caption.target = Label(brand, "Caption", BODY, "Entry/caption");
    // The false is the active state for the target, so "plain" means a cover without its caption.
    caption.variants = {{"plain", false}};

    Spinner(cover, "Spinner").Bottom(SPINNER_BOTTOM);
    return cover;
}

void AddPrivacyNotice(PrivacyViewController& view, SceneObject& canvas, TransitionScreenController& transition) {
    auto notice = Box(canvas, "PrivacyNotice").Fill().Hidden();
    auto card = Dialog(notice);
    // Blocking lets the text receive taps, which its links need. Its words are not given here,
    // because the view gets their key below.
    auto message = Node(DialogHead(card, Icon::Privacy, "PrivacyNotice/title", "").message).Blocking();
    message->EnableLinks(ACCENT);
    message.Add<Brenquil::ForLinks::OpenHyperlinks>().text = message;

    auto accept = DialogButton(card, "AcceptButton", "PrivacyNotice/accept");
    // Each button has two listeners, the view's added first. ButtonOnClick is added for both
    // answers, so declining reaches the transition as well as accepting.
    accept->onClick.Add(&view, &PrivacyViewController::Accept_OnClick);
    accept->onClick.Add(&transition, &TransitionScreenController::ButtonOnClick);
    auto decline = TextButton(card, "DeclineButton", "PrivacyNotice/decline", SECONDARY_BUTTON);
    decline->onClick.Add(&view, &PrivacyViewController::Decline_OnClick);
    decline->onClick.Add(&transition, &TransitionScreenController::ButtonOnClick);

    view.policyCanvas = notice;
    view.mainText = message;
    view.keyLocalization = "PrivacyNotice/message";
    view.linkCollector = Brenquil::Analytics::PrivacyPolicy::LinkCollector::FromSettings();
    view.showScreenEvent = AnalyticsTable::Event(Events::PrivacyNoticeShow);
    view.hideScreenEvent = AnalyticsTable::Event(Events::PrivacyNoticeHide);
}

}  // namespace

void BuildEntryScene(SceneObject& root, Container&) {
    // The search covers the app root and not just this scene, so a logger that already lives there
    // is kept and no second one is made.
    if (!Scenes::AppRoot().GetInChildren<LoggError>()) root.CreateChild("ErrorLog").Add<LoggError>();
    auto& transition = AddTransition(root);

    auto canvas = GuiCanvas(root);
    Page(canvas, WELCOME_PAGE);
    auto& view = canvas.Add<PrivacyViewController>();
    // The cover is built before the notice, which therefore lies above it on the canvas.
    view.loadingBlock = LoadingCover(canvas);
    AddPrivacyNotice(view, canvas, transition);
}

}  // namespace Velmora
