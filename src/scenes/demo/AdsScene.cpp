/*
 * Builds a page for trying ads from the network and from an emulator, and the two offers that lead
 * to a video. Services are bound first; then the page, the emulator and the window manager are
 * built on one canvas. A tap on an offer opens a popup whose action asks for a video, and the
 * result comes back through OffersDemo::Report to one shared label. The emulator is given the same
 * callback, so its outcomes appear in the same place.
 */
#include "scenes/demo/AdsScene.h"

#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/DataCommutator.h"
#include "content/catalogue/TriggerNames.h"
#include "engine/text/Localization.h"
#include "play/touch/TouchManager.h"
#include "scenes/ads/AdTemplates.h"
#include "scenes/demo/DemoPage.h"
#include "scenes/selection/GateContext.h"
#include "scenes/toys/ToyContext.h"
#include "scenes/windows/WindowKit.h"
#include "screens/ads/AdvertismentWarningPopup.h"
#include "screens/ads/demo/AdsDemoView.h"
#include "screens/ads/demo/AdsEmulator.h"
#include "screens/selection/SelectTriggerController.h"
#include "screens/selection/TriggerPreviewController.h"
#include "services/haptics/TapticEngine.h"

using namespace Engine;
using namespace Theme;
using Tessavo::Ads::AdvertisementResult;

namespace Velmora {
namespace {

constexpr const char* OFFERED_TOY = Settings::TriggerNames::GOLD;

/// Opens the offers as a gate that locked things would, and shows how each video ended.
class OffersDemo final : public Component {
public:
    Ref<Text> resultLabel;

    // The settings are looked up first, so an unknown toy leaves the screen as it is. The popup
    // gets its actions before the event is raised, so whatever the event sets off finds them in
    // place.
    void OfferToy() {
        const auto toy = Services().Get<DataCommutator>().GetTriggerUISettingsWithId(OFFERED_TOY);
        if (!toy) return;
        auto& offer = Open(PopupTypes::AdvertisementWarningFromTrigger);
        offer.RegisterAdvertisementActions(
            {this, [this] { Ads().ShowRewardedVideoForTrigger(OFFERED_TOY, Report()); }});
        offer.OnAdvertisingPopupEnd = {&offer, &AdvertismentWarningPopup::CloseWindow};
        SelectTriggerController::OnLockedItemClickEvent.Raise(TriggerAvailabilityType::RewardedVideo, toy);
    }

    void OfferIngredients() {
        const auto play = [this] { Ads().ShowAdvertisementForTriggerCreation(Report()); };
        Open(PopupTypes::AdvertisementWarning).RegisterAdvertisementActions({this, play});
    }

    Callback<AdvertisementResult> Report() { return {this, &OffersDemo::ShowResult}; }

private:
    // Looked up on each call and not kept, since this component is added before the window manager
    // is bound.
    Container& Services() const { return Object().Context(); }
    InGameAdvertisement& Ads() const { return Services().Get<InGameAdvertisement>(); }

    // The result is dereferenced at once, so each type passed here needs its template in the
    // manager's popupTemplates.
    AdvertismentWarningPopup& Open(PopupTypes type) {
        return *Services().Get<GUIManagerBase>().ShowPopup<AdvertismentWarningPopup>(type);
    }

    void ShowResult(AdvertisementResult result) {
        resultLabel->SetText(Localization::Format("Demo/result", NameOf(result)));
    }
};

// The heading is made first, so it stands above its row, and its name is built before name is
// moved away: "Network" gives "NetworkHeading" and then the row "Network".
Node<LinearLayoutGroup> ButtonRow(SceneObject& page, std::string name, const std::string& headingTerm = "") {
    if (!headingTerm.empty()) Label(page, name + "Heading", BODY, headingTerm);
    return Row(page, std::move(name)).Spacing(GUTTER);
}

void AddNetworkButtons(SceneObject& page) {
    auto& view = page.Add<AdsDemoView>();
    auto fullScreen = ButtonRow(page, "Network", "Demo/network");
    DemoButton(fullScreen, "RewardedButton", "Demo/rewarded", view, &AdsDemoView::ShowRewardVideo);
    DemoButton(fullScreen, "InterstitialButton", "Demo/interstitial", view, &AdsDemoView::ShowInterstitial);
    auto others = ButtonRow(page, "Content");
    DemoButton(others, "BannerButton", "Demo/banner", view, &AdsDemoView::ShowBanner);
    DemoButton(others, "PrepareButton", "Demo/prepare", view, &AdsDemoView::PreparationContent);
    DemoButton(others, "ResetButton", "Demo/reset", view, &AdsDemoView::Reset);
}

void AddEmulator(SceneObject& page, SceneObject& canvas, OffersDemo& demo) {
    auto& emulator = canvas.Add<AdsEmulator>();
    auto cover = Box(canvas, "EmulatedAd").Fill();
    Scrim(cover);
    auto card = Dialog(cover);
    emulator.simulatedAds = cover;
    emulator.timerLabel = DialogHead(card, Icon::Video, "Demo/emulating", "").message;
    DialogButton(card, "StopButton", "Demo/stop")->onClick.Add(&emulator, &AdsEmulator::ForceStopSimulation);
    // The lambda outlives this function; it captures emulator and demo, which are references to
    // components, and no local node.
    DemoButton(ButtonRow(page, "Emulator", "Demo/emulator"), "EmulateButton", "Demo/emulate", demo,
               [&] { emulator.ShowRewardedVideo(demo.Report()); });
}

void InstallServices(Container& container) {
    container.BindNewComponent<TouchManager>("TouchManager").Eager();
    container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine, Platform::Device>();
    container.Bind<Scripts::Triggers::IconsLoader, Tessavo::BundlesSystem::BundlesManager>();
    container.BindComponent<TriggerPreviewController>(TriggerPreviewTemplate);
    InstallToys(container);
    InGameAds().InstallBindings(container);
}

}  // namespace

void BuildAdsScene(SceneObject& root, Container& container) {
    InstallServices(container);
    auto canvas = GuiCanvas(root);
    auto& demo = canvas.Add<OffersDemo>();

    auto screen = Box(canvas, "AdsPage").Fill();
    // A preview that reports true hides the page, and false brings it back. Only this box is
    // switched, so the emulator's cover, which hangs from the canvas, is left alone.
    TriggerPreviewController::OnTriggerPreviewChangeActivity.Add(
        &screen.Object(), [screen](bool isPreviewing) { screen.Object().SetActive(!isPreviewing); });
    auto page = DemoPage(screen, "Demo/ads");
    AddNetworkButtons(page);
    auto offers = ButtonRow(page, "Offers", "Demo/offers");
    DemoButton(offers, "ToyOfferButton", "Demo/trigger_offer", demo, &OffersDemo::OfferToy);
    DemoButton(offers, "CreationOfferButton", "Demo/creation_offer", demo, &OffersDemo::OfferIngredients);
    AddEmulator(page, canvas, demo);
    Gap(page, TILE_GAP);
    demo.resultLabel = Label(page, "Result", LARGE_LABEL, "Demo/no_result");

    auto& windows = AddGuiManager(canvas);
    windows.popupTemplates = {CreationAdOfferTemplate, TriggerAdOfferTemplate};
    // OffersDemo::Open finds the manager through the container, so neither offer could open
    // without this binding.
    container.BindInstance(windows);
}

}  // namespace Velmora
