/*
 * Assembles two play screens from shared parts: a top bar, a favourite toggle, a strip panel, a
 * full-screen mode and a side column for photo controls. The helpers create widgets and store them
 * in the fields of the components that run them. The order of calls matters: the full-screen mode
 * lists the bar's controls as they are at that moment, so the bar has to be complete first. Side
 * columns then add themselves to that list, and other late controls are added by hand.
 */
#include "scenes/game/PlayScreenTemplates.h"

#include "engine/ui/BackKey.h"
#include "scenes/ads/PromoTemplates.h"
#include "scenes/hints/HintTemplates.h"
#include "scenes/strip/StripTemplate.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/windows/WindowKit.h"
#include "screens/game/ChangePhotoButtonController.h"
#include "screens/game/FullScreenController.h"
#include "screens/game/InGameScreen.h"
#include "screens/game/ShareButton.h"
#include "screens/game/TriggersInGameScreen.h"
#include "screens/hints/CreateSlimeButtonScalerController.h"
#include "services/analytics/AnalyticsTable.h"
#include "social/photo/PhotoSlimeInGameScreenElementsController.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float CAPSULE_PADDING = 8;
constexpr float CAPSULE_SPACING = 12;
/// Under the action row: all that is left below it when there is no strip.
constexpr float ACTIONS_GAP = 26;
constexpr float FADE_HEIGHT = 408;
// The row under the top bar, TILE_GAP below its lower edge.
constexpr float SECOND_ROW_TOP = HEADER_TOP_OVER_TOY + TOUCH_SIZE + TILE_GAP;
constexpr float PULSE_SECONDS = 0.6f;

/// How far each group of controls slides to be out of sight.
constexpr float TOP_EXIT = 260;
// The sign gives the direction: the bottom panel goes down and the side groups go left, while the
// positive TOP_EXIT goes up.
constexpr float BOTTOM_EXIT = -680;
constexpr float SIDE_EXIT = -760;

/// Darkens the toy toward an edge of the screen, behind the controls there.
Node<Image> AddFade(SceneObject& parent, std::string name, Color top, Color bottom) {
    // Floating keeps the fade out of the parent's layout, and index 0 puts it behind the siblings
    // already there.
    auto fade = Panel(parent, std::move(name), {top, bottom}).FillWidth().Height(FADE_HEIGHT).Floating();
    fade.Object().SetSiblingIndex(0);
    return fade;
}

Node<LinearLayoutGroup> AddCapsule(SceneObject& row, std::string name) {
    return Row(row, std::move(name))
        .Height(TOUCH_SIZE)
        .Padding(CAPSULE_PADDING, 0)
        .Spacing(CAPSULE_SPACING)
        .On(GLASS)
        .Blocking();
}

/// Gives the row, which holds the back button, the name pill and a spacer.
Node<LinearLayoutGroup> AddTopBar(PlayScreenBase& screen) {
    // Gaps rather than the row's spacing, so that the spacer costs no gutter of its own: a name has all the room up
    // to a gutter before the controls that follow it.
    auto bar = Row(screen.Object(), "TopBar").FillWidth(MARGIN).Height(TOUCH_SIZE).Top(HEADER_TOP_OVER_TOY);
    // The box keeps the button's place while a close button stands in for it.
    screen.backButton = IconButton(Box(bar, "BackPlace").Size(TOUCH_SIZE), "BackButton", Icon::Back);
    screen.backButton->Object().Add<BackKey>();
    Gap(bar, GUTTER);
    // TriggersInGameScreenTemplate looks this object up by its name to turn it into a button, so
    // the two names must agree.
    auto pill = Row(bar, "NamePill").Height(TOUCH_SIZE).Padding(MARGIN, 0).On(GLASS);
    screen.materialNameText = Label(pill, "TriggerName", LABEL).Tint(WHITE);
    screen.lastActivatedTriggerId = AnalyticsTable::StringParam(Params::LastActivatedTriggerId);
    Gap(bar, GUTTER);
    Spacer(bar).FillHeight();
    return bar;
}

void AddFavoriteToggle(PlayScreenBase& screen, SceneObject& capsule) {
    auto box = Box(capsule, "FavoriteToggle").Size(TOUCH_SIZE).Blocking();
    auto& toggle = box.Add<Toggle>();
    toggle.offMark = Glyph(box, "NotFavorite", Icon::FavoriteOutline);
    toggle.onMark = Glyph(box, "IsFavorite", Icon::Favorite, FAVORITE);
    screen.favoriteToggle = toggle;
}

/// Its button has a place of its own, since it must stay when the rest have gone.
FullScreenController& AddFullScreenMode(SceneObject& screen, Node<LinearLayoutGroup> topBar, SceneObject& bottomPanel) {
    auto button = IconButton(screen, "FullScreenButton", Icon::FullScreen).Top(SECOND_ROW_TOP).Right(MARGIN);
    auto& mode = screen.Add<FullScreenController>();
    mode.switchFullScreenModeButton = button;
    mode.switchFullScreenModeImage = GlyphOf(button);
    mode.enterFullScreenSprite = IconSprite(Icon::FullScreen);
    mode.exitFullScreenSprite = IconSprite(Icon::FullScreenExit);
    mode.showFullScreen = AnalyticsTable::Event(Events::FullScreenShow);
    mode.hideFullScreen = AnalyticsTable::Event(Events::FullScreenHide);

    mode.horizontalLayoutGroup = topBar;
    // Takes the children as they are now, gaps and spacer included, so a control added to the bar
    // later would stay in sight. They move one by one, and the controller also gets the layout
    // group that places them.
    for (const auto& item : topBar.Object().Children())
        mode.itemsToHide.push_back({RectTransform::Of(*item), VERTICAL, TOP_EXIT});
    mode.itemsToHide.push_back({RectTransform::Of(bottomPanel), VERTICAL, BOTTOM_EXIT});
    return mode;
}

// The column is put on the full-screen list here, so callers need not add it again.
Node<LinearLayoutGroup> AddSideColumn(SceneObject& screen, std::string name, FullScreenController& fullScreen) {
    auto column = Column(screen, std::move(name)).Left(MARGIN).Top(SECOND_ROW_TOP).Spacing(GUTTER).AlignChildren(0, 0);
    fullScreen.itemsToHide.push_back({column, HORIZONTAL, SIDE_EXIT});
    return column;
}

Node<Button> AddChangePhotoButton(SceneObject& column) {
    return TextButton(column, "ChangePhotoButton", "Play/change_photo", GLASS_BUTTON, Icon::AddPhoto);
}

void AddPhotoElements(SceneObject& column) {
    auto button = AddChangePhotoButton(column);
    auto& change = button.Add<ChangePhotoButtonController>();
    change.changePhotoButton = button;
    auto& elements = column.Add<PhotoSlimeInGameScreenElementsController>();
    elements.photoTriggerUIElements = {change, *PartnerLink(column)};
    elements.lastActivatedTriggerId = AnalyticsTable::StringParam(Params::LastActivatedTriggerId);
}

void AddCreateButton(TriggersInGameScreen& screen, SceneObject& row) {
    auto button = IconButton(row, "CreateButton", Icon::Add, ACCENT_BUTTON);
    auto& pulse = button.Add<TweenScaler>();
    pulse.scaleDuration = PULSE_SECONDS;
    pulse.loopType = LoopType::Yoyo;
    pulse.easeType = Ease::InOutSine;
    button.Add<CreateSlimeButtonScalerController>();

    screen.createTriggerButton = button;
    // Floating leaves the row's layout untouched, and the negative top lifts the hint above the
    // row.
    screen.hintSpawnPlace = Box(row, "HintPlace").Floating().Right().Top(-TILE_GAP);
    screen.createSlimeHintTemplate = CreateSlimeHintTemplate;
}

void AddActionRow(TriggersInGameScreen& screen, SceneObject& panel) {
    auto row = Row(panel, "Actions").Width(ScreenWidth() - 2 * MARGIN).Height(TOUCH_SIZE);
    // Both moves go to index 0, so the later one wins: the row ends up first, the gap second and
    // the strip below them. Swapping the two would put the gap on top.
    Gap(panel, ACTIONS_GAP).Object().SetSiblingIndex(0);
    row.Object().SetSiblingIndex(0);
    screen.triggersLibraryButtonBottom = IconButton(row, "LibraryButton", Icon::Library);
    // With a spacer on each side, the capsule stays midway between the library and create buttons.
    Spacer(row);

    auto capsule = AddCapsule(row, "ToyActions");
    screen.autoPlayButton = IconButton(capsule, "AutoPlayButton", Icon::Play, BARE_BUTTON);
    screen.clearButton = IconButton(capsule, "ClearButton", Icon::Clear, BARE_BUTTON).Hidden();
    screen.shareButton = AsShareButton(IconButton(capsule, "ShareButton", Icon::Share, BARE_BUTTON));
    // The glyph shows what a tap will do: pause while auto-play is on, play while it is off, which
    // is also the glyph the button starts with.
    screen.autoPlayImage = GlyphOf(screen.autoPlayButton->Object());
    screen.onAutoPlaySprite = IconSprite(Icon::Pause);
    screen.offAutoPlaySprite = IconSprite(Icon::Play);
    screen.isAutoPlayEnabled = SharedAutoPlay();
    Spacer(row);
    AddCreateButton(screen, row);
}

}  // namespace

BaseGUIScreen& TriggersInGameScreenTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<TriggersInGameScreen>(parent, "TriggersInGameScreen", ScreenTypes::TriggersInGame);
    ReportWindow(*screen, {Events::PlayScreenShow, Events::PlayScreenHide});
    screen->fingerHintTemplate = FingerHintTemplate;

    auto panel = AddStripPanel(*screen);
    // The strip is found by name and dereferenced at once, so AddStripPanel must have made a child
    // called "Strip". The negative offset carries the fade STRIP_FOOT_MARGIN below it.
    AddFade(*panel.Object().Find("Strip"), "StripFade", WithAlpha(STRIP_FADE, 0), STRIP_FADE)
        .Bottom(-STRIP_FOOT_MARGIN);
    AddActionRow(*screen, panel);

    auto bar = AddTopBar(*screen);
    // In this screen the name pill is a second way into the library, beside the button in the
    // action row; Blocking lets it take the tap.
    screen->triggersLibraryButtonTop = Node(RectTransform::Of(*bar.Object().Find("NamePill"))).Blocking().Add<Button>();
    // Exactly two controls of TOUCH_SIZE and the padding at both ends, 2 * TOUCH_SIZE + 16, hence
    // no spacing.
    auto capsule = AddCapsule(bar, "ToyOptions").Width(2 * (TOUCH_SIZE + CAPSULE_PADDING)).Spacing(0);
    AddFavoriteToggle(*screen, capsule);
    screen->settingsButton = IconButton(capsule, "SettingsButton", Icon::Settings, BARE_BUTTON);

    // The inner call runs first, and by now the bar has all its controls for the full-screen mode
    // to collect.
    AddPhotoElements(AddSideColumn(screen, "PhotoElements", AddFullScreenMode(screen, bar, panel)));
    return *screen;
}

BaseGUIScreen& InGameScreenTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<GUI::InGameScreen>(parent, "InGameScreen", ScreenTypes::TriggersInGame);
    ReportWindow(*screen, {Events::PlayScreenShow, Events::PlayScreenHide});
    auto panel = AddStripPanel(*screen);
    screen->BottomFade = AddFade(panel, "BottomFade", WithAlpha(STRIP_FADE, 0), STRIP_FADE).Bottom().Hidden();
    auto topFade = AddFade(screen, "TopFade", WithAlpha(STRIP_FADE, STRIP_FADE.a / 2), WithAlpha(STRIP_FADE, 0)).Top();
    screen->TopFade = topFade.Hidden();

    // A toy has a back button; the photo slime, once it has its photo, has a close button in the same place.
    auto bar = AddTopBar(*screen);
    // This is the button and not its box: while the button is hidden, BackPlace still holds the
    // width and the name stays put.
    screen->TriggerContainer = screen->backButton->Object();
    auto photoControls = Box(screen, "PhotoContainer").Fill().Hidden();
    screen->PhotoContainer = photoControls;
    AddFavoriteToggle(*screen, Panel(bar, "ToyOptions", GLASS).Size(TOUCH_SIZE));

    FullScreenController& fullScreen = AddFullScreenMode(screen, bar, panel);
    // Top is set again, so that the close button takes the back button's place. The spacing works
    // out to TILE_GAP, which puts the next button at SECOND_ROW_TOP, as in the other screen.
    auto column = AddSideColumn(photoControls, "PhotoElements", fullScreen).Top(HEADER_TOP_OVER_TOY);
    column.Spacing(SECOND_ROW_TOP - HEADER_TOP_OVER_TOY - TOUCH_SIZE);
    screen->closeButton = IconButton(column, "CloseButton", Icon::Close);
    screen->closeButton->Object().Add<BackKey>();
    screen->changePhotoButton = AddChangePhotoButton(column);

    auto share = IconButton(screen, "ShareButton", Icon::Share).Left(MARGIN).Bottom(MARGIN).Hidden();
    screen->shareButton = AsShareButton(share);
    screen->shareButtonRect = share;
    screen->shareButtonOffset = STRIP_HEIGHT;
    // Neither the share button nor the top fade belongs to the bar or the bottom panel, so both
    // are listed here, while BottomFade leaves with its panel. The top fade moves by its own
    // height, 408, which takes it fully out.
    fullScreen.itemsToHide.push_back({share, HORIZONTAL, SIDE_EXIT});
    fullScreen.itemsToHide.push_back({topFade, VERTICAL, FADE_HEIGHT});
    return *screen;
}

}  // namespace Velmora
