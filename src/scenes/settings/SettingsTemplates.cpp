/*
 * Builds the settings once for two homes: a full screen with its own header, and a tab.
 * `AddSettings` fills either of them with a card of switches, a card of links and the partner
 * banner, and stores the controls in the view's fields. The screen then adds a back button and a
 * title, while the tab just names its header's term.
 */
#include "scenes/settings/SettingsTemplates.h"

#include "scenes/ads/PromoTemplates.h"
#include "scenes/windows/PageKit.h"
#include "scenes/windows/WindowKit.h"
#include "screens/settings/SettingsController.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/settings/SliderSettingsContoller.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float LINK_ROW_HEIGHT = 184;
constexpr float LINK_ROW_PRESS = 0.985f;
constexpr float DIVIDER_INDENT = 172;
constexpr float ARROW_SIZE = 52;

Node<LinearLayoutGroup> AddCard(SceneObject& list, std::string name) {
    return Column(list, std::move(name)).Width(ContentWidth()).On(CARD);
}

// The line belongs to the lower row and lies on its top edge. It floats, so it takes no room from
// the row's contents, and it starts 172 in from the left.
void DivideFromRowAbove(SceneObject& row) {
    Divider(row).Floating().FillWidth(DIVIDER_INDENT, ROW_PADDING).Top();
}

/// `flipped` carries the switch's new state, 1 or 0, in `state`.
SettingsControls::Switch AddSwitch(SceneObject& card, std::string name, Icon icon, const std::string& setting,
                                   EventKey flipped, FloatKey state, Callback<> flipSetting) {
    // One setting name gives both terms: "analytics" becomes "Settings/analytics" and
    // "Settings/analytics_caption".
    const std::string term = "Settings/" + setting;
    auto row =
        SwitchRow<Brenquil::Controller::SliderSettingsContoller>(card, std::move(name), icon, term, term + "_caption");
    row->handle->onClick.Add(std::move(flipSetting));  // Ahead of the switch's own handler, which comes when it wakes.
    return {row->slider, row, AnalyticsTable::Event(flipped), AnalyticsTable::FloatParam(state)};
}

SettingsControls::Link AddLink(SceneObject& card, std::string name, Icon icon, std::string term) {
    auto row =
        Row(card, std::move(name)).FillWidth().Height(LINK_ROW_HEIGHT).Padding(ROW_PADDING, 0).Spacing(ROW_SPACING);
    IconChip(row, "Chip", icon);
    // Takes the free width, which pushes the arrow to the right edge. A long translation shrinks,
    // but not below the caption size.
    Label(row, "Label", LABEL, std::move(term)).Grow().ShrinkTo(CAPTION.size);
    Glyph(row, "Arrow", Icon::ChevronRight, MUTED).Size(ARROW_SIZE);
    // The first row of a card has nothing above it to be divided from: the terms row gets no line,
    // the privacy and licence rows do.
    if (row.Object().SiblingIndex() > 0) DivideFromRowAbove(row);

    // The button is the row itself, so a tap anywhere on it counts. Being wide, the row shrinks
    // very little when pressed, from 184 to about 181 in height.
    auto& button = row.Blocking().Add<Button>();
    button.pressedScale = LINK_ROW_PRESS;
    return {button};
}

// `View` needs the five control fields set below and the two click methods. The switches'
// callbacks hold the view's address, so the view must live as long as its switches.
template <class View>
void AddSettings(View& view) {
    auto list = PageList(view.Object(), "SettingsList").Spacing(CARD_GAP);
    auto switches = AddCard(list, "Switches");
    view.userInfo = AddSwitch(switches, "AnalyticsSwitch", Icon::Analytics, "analytics", Events::AnalyticsSetting,
                              Params::AnalyticsEnabled, {&view, &View::UnableToCollectPersonalInfoButton_OnClick});
    view.vibrations = AddSwitch(switches, "VibrationSwitch", Icon::Vibration, "vibration", Events::VibrationSetting,
                                Params::VibrationEnabled, {&view, &View::SwitchTapticActivity});
    // Switch rows are not divided by `AddSwitch`, unlike links by `AddLink`. A further switch
    // needs its own call here.
    DivideFromRowAbove(*view.vibrations.row);

    auto links = AddCard(list, "Links");
    view.termsAndConditions = AddLink(links, "TermsButton", Icon::Document, "Settings/terms");
    view.privacyPolicy = AddLink(links, "PrivacyButton", Icon::Privacy, "Settings/privacy");
    view.license = AddLink(links, "LicenceButton", Icon::Copyright, "Settings/licence");
    PartnerBanner(list);
}

}  // namespace

BaseGUIScreen& SettingsScreenTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<SettingsScreen>(parent, "SettingsScreen", ScreenTypes::Settings);
    ReportWindow(*screen, {Events::SettingsShow, Events::SettingsHide});
    Page(screen);
    AddSettings(*screen);

    auto header = PageHeader(screen).FillWidth(ContentInset()).Spacing(TILE_GAP);
    screen->backButton = IconButton(header, "BackButton", Icon::Back, WHITE_BUTTON);
    screen->backButtonClick = AnalyticsTable::Event(Events::SettingsBack);
    Label(header, "Title", TITLE, "Settings/title").Grow();
    return *screen;
}

// The box is hidden before the controller is added, so the tab starts switched off. It has no back
// button and reports no show or hide events.
SettingsController& SettingsTabTemplate(SceneObject& parent) {
    auto& tab = Box(parent, "SettingsPage").Fill().Hidden().Add<SettingsController>();
    tab.headerLocKey = "Settings/title";
    AddSettings(tab);
    return tab;
}

}  // namespace Velmora
