/*
 * Builds the share screen, the share-app popup and the object that takes screenshots. AddSharing
 * passes CaptureTemplate to the installer and ShareScreenTemplate to the manager as functions, not
 * as built objects. Each window template wires its widgets into the fields of the window component
 * before it returns. AddSharing leaves the popup out, so a scene that needs it must use
 * ShareAppPopupTemplate itself.
 */
#include "scenes/social/ShareTemplates.h"

#include "engine/ui/BackKey.h"
#include "installers/ShareInstaller.h"
#include "scenes/windows/WindowKit.h"
#include "services/analytics/AnalyticsTable.h"
#include "social/sharing/ScreenShotMaker.h"
#include "social/sharing/ShareAppPopup.h"
#include "social/sharing/ShareScreen.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float CARD_WIDTH = 946;
constexpr float PICTURE_INSET = 32;
constexpr float PICTURE_RADIUS = 48;
// Width over height. 882 is CARD_WIDTH less both side insets, so a card of full width shows the
// picture at 882 by 668.
constexpr float PICTURE_ASPECT = 882.0f / 668;
constexpr float CARD_SPACING = 56;
constexpr float CARD_FOOT = 64;

BaseGUIScreen& ShareScreenTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<ShareScreen>(parent, "ShareScreen", ScreenTypes::ShareScreen);
    ReportWindow(*screen, {Events::ShareScreenShow, Events::ShareScreenHide});
    Scrim(screen);
    screen->closeButton =
        IconButton(screen, "ShareCloseButton", Icon::Close, TINT_BUTTON).Top(HEADER_TOP_OVER_TOY).Right(MARGIN);

    // A narrow screen shrinks the card, and the picture keeps its shape: with a content width of
    // 800, `inner` is 736 and the picture is about 557 tall.
    const float width = std::min(CARD_WIDTH, ContentWidth());
    const float inner = width - 2 * PICTURE_INSET;
    auto card = Column(screen, "ShareCard").Width(width).Spacing(CARD_SPACING).On(POPUP);
    card.Padding(PICTURE_INSET, PICTURE_INSET, PICTURE_INSET, CARD_FOOT);
    screen->contentRawImage = Tile(card, "SharePicture").Size(inner, inner / PICTURE_ASPECT).Round(PICTURE_RADIUS);

    auto name = Label(card, "ShareName", Headline()).FillWidth().Centered();
    // Both fields point at one label, so the text written last is the one that shows.
    screen->slimeMessage = name;
    screen->triggerName = name;
    auto praise = Column(card, "ShareCreationMessage").FillWidth().Spacing(GUTTER);
    Paragraph(praise, "Title", Headline(), "Sharing/created_title");
    Paragraph(praise, "Message", BODY, "Sharing/created_message");
    screen->slimeCreationMessage = praise;

    auto button = TextButton(card, "ShareConfirmButton", "Sharing/share", PRIMARY_BUTTON, Icon::Share);
    // Leaves a further inset on each side of the button: on a full card it is at most 882 - 64 =
    // 818 wide.
    screen->shareButton = AsShareButton(button.Width(std::min(PRIMARY_BUTTON.width, inner - 2 * PICTURE_INSET)));
    return *screen;
}

}  // namespace

SlimeScreenShotMaker& CaptureTemplate(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("Capture");
    auto& camera = object.Add<Camera>();
    // With no layers in its mask and switched off, the camera draws nothing until other code sets
    // it up for a capture.
    camera.cullingMask = 0;
    camera.SetEnabled(false);
    return object.Add<SlimeScreenShotMaker>();
}

BaseGUIPopup& ShareAppPopupTemplate(SceneObject& parent) {
    auto popup = PopupWindow<ShareAppPopup>(parent, "ShareAppPopup", PopupTypes::ShareApp);
    auto card = Dialog(popup);
    DialogHead(card, Icon::Gift, "Sharing/app_title", "Sharing/app_message");
    popup->shareButton = DialogButton(card, "ShareLinkButton", "Sharing/share");
    popup->closeButton = TextButton(card, "NotNowButton", "Common/not_now", SECONDARY_BUTTON);
    popup->closeButton->Object().Add<BackKey>();
    popup->shareButtonClick = AnalyticsTable::Event(Events::ShareAppShare);
    popup->closeButtonClick = AnalyticsTable::Event(Events::ShareAppClose);
    return *popup;
}

void AddSharing(GUIManagerBase& manager, Container& container) {
    ShareInstaller{CaptureTemplate}.InstallBindings(container);
    manager.screenTemplates.push_back(ShareScreenTemplate);
}

}  // namespace Velmora
