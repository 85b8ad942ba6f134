/*
 * Builds the shared frame of a scene's windows: the parents that screens and popups hang from, the
 * analytics events of a window, switch rows and share buttons. The functions work on nodes and
 * controls that exist already, add children and components to them, and store references in their
 * public fields. Nothing is kept here between calls.
 */
#include "scenes/windows/WindowKit.h"

#include "engine/render/Camera.h"
#include "screens/game/ShareButton.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float SWITCH_ROW_HEIGHT = 224;
constexpr float CAPTION_GAP = 10;

}  // namespace

void SetUpWindows(GUIManagerBase& manager, Node<Canvas> canvas) {
    canvas.Add<GUICanvasesResolver>();
    manager.guiCamera = canvas->worldCamera;
    // Screens are added before popups, so that a popup, as the later sibling, lies over any
    // screen.
    manager.screensParent = Box(canvas, "Screens").Fill();
    manager.popupsParent = Box(canvas, "Popups").Fill();
}

void ReportWindow(BaseGUIControl& window, WindowKeys events) {
    window.showWindowEvent = AnalyticsTable::Event(events.show);
    window.hideWindowEvent = AnalyticsTable::Event(events.hide);
}

void SetUpSwitchRow(SliderSwitch& control, Icon icon, std::string titleTerm, std::string captionTerm) {
    auto row = Node(control.Object().Add<LinearLayoutGroup>());
    row.FillWidth().Height(SWITCH_ROW_HEIGHT).Padding(ROW_PADDING, 0).Spacing(ROW_SPACING).Blocking();
    IconChip(row, "Chip", icon);
    auto words = Column(row, "Words").Grow().Spacing(CAPTION_GAP).AlignChildren(0, 0.5f);
    // A long title may shrink as far as the caption's size, and a caption as far as a tab label's.
    Label(words, "Label", LABEL, std::move(titleTerm)).ShrinkTo(CAPTION.size);
    if (!captionTerm.empty()) Label(words, "Caption", CAPTION, std::move(captionTerm)).ShrinkTo(TAB_LABEL.size);

    auto track = SwitchTrack(row, "Switch");
    control.slider = track;
    control.background = track;
    control.majorColor = ACCENT;
    control.minorColor = IDLE;
    // The button sits on the row itself, so a press anywhere in it works the switch. A pressed
    // scale of 1 keeps the whole row from shrinking under the finger.
    control.handle = row.Add<Button>();
    control.handle->pressedScale = 1;
}

ShareButton& AsShareButton(Node<Button> button) {
    Image& glyph = GlyphOf(button);
    auto sheetGlyph = Glyph(button, "SheetGlyph", Icon::Open, glyph.GetColor()).Size(glyph.GetRect().Size().x);
    // The second glyph copies the first one's colour and width and takes its place among the
    // siblings. It starts hidden, so the button looks as it did before.
    sheetGlyph.Hidden().Object().SetSiblingIndex(glyph.Object().SiblingIndex());

    auto& share = button.Add<ShareButton>();
    share.button = button;
    share.nativeSharingLogo = sheetGlyph;
    share.fbSharingLogo = glyph;
    return share;
}

}  // namespace Velmora
