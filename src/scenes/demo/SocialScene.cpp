/*
 * Sets up a page whose buttons try link sharing, screen captures, contacts and text messages, with
 * one shared Text for the results. A backdrop canvas supplies the picture and the camera for the
 * captures, and a second canvas holds the board and the buttons. The sharing services are bound
 * before anything is built, while the share controller itself is fetched at the tap.
 */
#include "scenes/demo/SocialScene.h"

#include "engine/assets/Resources.h"
#include "installers/ShareInstaller.h"
#include "platform/device/Device.h"
#include "scenes/demo/DemoPage.h"
#include "scenes/social/ShareTemplates.h"
#include "scenes/windows/WindowKit.h"
#include "social/contacts/AddressBookController.h"
#include "social/contacts/ContactExamples.h"
#include "social/sharing/ScreenShotMaker.h"
#include "social/sharing/ShareAppController.h"
#include "social/sharing/ShareAppPopup.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float OUTPUT_HEIGHT = 520;

// Waits for a click on the popup's share button, then passes on a callback that first takes the
// popup down and then writes the outcome, whether shared is true or false.
void OfferToShareLink(GUIManagerBase& manager, ShareAppController& sharing, Text& output) {
    auto& popup = *manager.ShowPopup<ShareAppPopup>(PopupTypes::ShareApp);
    const Callback<bool> report(&output, [&](bool shared) {
        manager.DeactivatePopup(PopupTypes::ShareApp);
        output.SetText(fmt::format("Link shared = {}", shared));
    });
    // The callback is copied into the lambda, because the click comes after this function has
    // returned; manager, sharing and output are references to objects that must outlive the popup.
    popup.OnShareButtonClick = {&output, [&sharing, report] { sharing.ShowFaceBookShareLinkPopup(report); }};
}

void CaptureInEveryFormat(SlimeScreenShotMaker& maker, Camera& camera, Text& output) {
    using enum ScreenShotMaker::Format;
    maker.isWriteToFile = true;
    for (const auto format : {RAW, JPG, PPM, PNG}) {
        maker.format = format;
        maker.CaptureScreenshot(camera);
    }
    // The loop leaves format at PNG, so a single name is shown, asked for with that format set.
    output.SetText(maker.Filename(maker.captureWidth, maker.captureHeight));
}

}  // namespace

void BuildSocialScene(SceneObject& root, Container& container) {
    ShareAppInstaller().InstallBindings(container);

    auto backdrop = GuiCanvas(root, "Backdrop", 0);
    Tile(backdrop, "Picture", Resources::Load<Sprite>("onboarding_colours_page")).Round(0).Fill();
    Camera& camera = *backdrop->worldCamera;

    auto canvas = GuiCanvas(root);
    auto list = Column(canvas, "Actions").Width(ContentWidth()).Spacing(TILE_GAP);
    Text& output =
        *Paragraph(Panel(list, "Board", CARD).FillWidth().Height(OUTPUT_HEIGHT), "Output", BODY).Fill(TILE_GAP);
    auto& manager = AddGuiManager(canvas);
    manager.popupTemplates = {ShareAppPopupTemplate};

    auto& addressBook = list.Add<AddressBookExample>();
    addressBook.output = output;
    auto& messaging = list.Add<SendingMessagingExample>();
    messaging.output = output;
    messaging.numbers = {"5550100", "5550101"};
    auto& maker = CaptureTemplate(root);

    // These lambdas outlive the function. They capture names that are references to longer-lived
    // objects; capturing a local node such as list this way would leave it dangling.
    DemoButton(list, "StatusButton", "Demo/contacts_status", output, [&] { addressBook.ShowStatus(); });
    // RequestAccess is given only the permissions, so this line writes nothing to the board.
    DemoButton(list, "RequestButton", "Demo/ask_contacts", output,
               [&] { AddressBookController::RequestAccess(*container.Get<Platform::Device>().permissions); });
    DemoButton(list, "ReadButton", "Demo/read_contacts", output, [&] { addressBook.ReadContacts(); });
    DemoButton(list, "AvailableButton", "Demo/can_text", output, [&] { messaging.ShowAvailability(); });
    DemoButton(list, "SendButton", "Demo/send_text", output, [&] { messaging.Send(); });
    DemoButton(list, "CaptureButton", "Demo/write_captures", output,
               [&] { CaptureInEveryFormat(maker, camera, output); });
    DemoButton(list, "OfferButton", "Demo/share_link", output,
               [&] { OfferToShareLink(manager, container.Get<ShareAppController>(), output); });
}

}  // namespace Velmora
