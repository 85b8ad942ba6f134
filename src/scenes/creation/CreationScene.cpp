/*
 * Builds the creation screen on one canvas, with a StepsController to run it. AddSteps makes that
 * controller first, because the other Add functions store their buttons, labels and boxes in it.
 * The step pages are not built here but handed over as templates, and two handlers on
 * StepAppliedEvent keep the drop ring and the Next button in line with the current step.
 * BuildCreationScene then adds the GUI manager, which the scene installer, the sharing and the ad
 * offer popup all need.
 */
#include "scenes/creation/CreationScene.h"

#include <numbers>

#include "creation/steps/TabsController.h"
#include "creation/tutorial/TutorialController.h"
#include "installers/SceneInstallers.h"
#include "scenes/ads/AdTemplates.h"
#include "scenes/creation/CreationLayout.h"
#include "scenes/creation/FadeInWhenShown.h"
#include "scenes/creation/StepTemplates.h"
#include "scenes/social/ShareTemplates.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/toys/ToyContext.h"
#include "scenes/windows/WindowKit.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;
using namespace Velmora::CreationLayout;
using namespace Velmora::Scripts::SlimeCreation::View;

namespace Velmora {
namespace {

constexpr float RING_WIDTH = 8;
// 448 against the ring's 400, so the halo stands 24 outside the ring on every side.
constexpr float HALO_SIZE = RING_SIZE + 48;
constexpr int RING_DOTS = 44;
constexpr float DOT_SIZE = 8;
// Dots 8 wide at this radius fill the band from 158 to 166 off the centre: outside the done mark,
// whose radius is 140, and inside the ring, whose radius is 200.
constexpr float DOT_ORBIT = 162;
constexpr float RING_GLYPH_SIZE = 104;
constexpr float DONE_SIZE = 280;
constexpr float NEXT_WIDTH = 288;
constexpr float HAND_SIZE = 220;

RingAnimationController& DropRing(SceneObject& parent) {
    auto disc = Shape(parent, "DropRing", DROP_RING_FILL).Size(RING_SIZE).Round().Shift(0, RING_RISE);
    Ring(disc, "Halo", HALO_SIZE, RING_WIDTH / 2, WithAlpha(WHITE, 0.35f));
    auto dots = Box(disc, "Dots");
    for (int i = 0; i < RING_DOTS; ++i) {
        // Dividing by the count spaces the dots evenly, about 8.2 degrees apart, without the last
        // one landing on the first. Dot 0 is at (162, 0) and dot 11, a quarter of the way round,
        // at (0, 162).
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / RING_DOTS;
        Shape(dots, "Dot", WHITE)
            .Size(DOT_SIZE)
            .Round()
            .Shift(DOT_ORBIT * std::cos(angle), DOT_ORBIT * std::sin(angle));
    }
    Glyph(disc, "Glyph", Icon::Drop).Size(RING_GLYPH_SIZE);

    auto done = Column(disc, "DoneMark").Size(DONE_SIZE).On(PRIMARY);
    Glyph(done, "Tick", Icon::Check).Size(RING_GLYPH_SIZE);
    Label(done, "Word", LABEL, Term("done")).Tint(WHITE);

    auto& controller = disc.Add<RingAnimationController>();
    controller.ring = Ring(disc, "Ring", RING_SIZE, RING_WIDTH);
    // One group covers the mark, its tick and its word, so a single alpha fades all three. At 0
    // the mark is there but unseen.
    controller.doneMark = done.Add<CanvasGroup>();
    controller.doneMark->SetAlpha(0);
    controller.animColor = DROP_RING_FLASH;
    controller.animTime = 0.4f;
    controller.doneAppearTime = 0.5f;
    return controller;
}

void AddHeader(SceneObject& screen, StepsController& steps) {
    auto bar = Box(screen, "TopBar").FillWidth(MARGIN).Height(TOUCH_SIZE).Top(HEADER_TOP_OVER_TOY);
    steps.exitButton = IconButton(bar, "ExitButton", Icon::Close).Left();
    steps.clearButton = IconButton(bar, "ClearButton", Icon::Clear).Right();
    auto pill = Row(bar, "HeaderPill").Height(TOUCH_SIZE).Padding(MARGIN, 0).On(GLASS);
    steps.headerText = Label(pill, "Header", LABEL).Tint(WHITE);
}

void AddTabs(SceneObject& screen, StepsController& steps) {
    auto bar = TabBar(screen, "StepTabs");
    auto& tabs = screen.Add<TabsController>();
    tabs.stepsController = steps;
    // The tabs stand in the order of the second to the sixth entry of stepsOrderList. The first
    // step, the material, and the last, the name, have no tab.
    tabs.tabs = {TabItem(bar, "FeelTab", Icon::Touch, Term("feel_tab")),
                 TabItem(bar, "ColourTab", Icon::Palette, Term("colour_tab")),
                 TabItem(bar, "DecorTab", Icon::Sparkles, Term("decor_tab")),
                 TabItem(bar, "VibrationTab", Icon::Vibration, Term("vibration_tab")),
                 TabItem(bar, "SoundTab", Icon::Music, Term("sound_tab"))};
    tabs.tabButtonClickEvent = AnalyticsTable::Event(Events::CreationTabClick);
    tabs.tabNameParam = AnalyticsTable::StringParam(Params::CreationTabName);
    steps.tabsContainer = bar;
}

void AddNextButton(SceneObject& screen, StepsController& steps) {
    auto next = TextButton(screen, "NextButton", Term("next"), ACCENT_BUTTON, Icon::Forward);
    steps.nextToButton = next.Size(NEXT_WIDTH, NEXT_HEIGHT).Right(MARGIN).Bottom(ABOVE_SHEET);
    GlyphOf(next).Object().SetSiblingIndex(1);
    // The handler sets both the word and the picture on every step, so going back from the name
    // step turns "save" into "next" again. It holds its own copy of the node, as the local one is
    // gone by the time the event is raised.
    steps.StepAppliedEvent.Add(&steps, [next](CreationState state) {
        const bool isLast = state == CreationState::EnterName;
        LabelOf(next).SetTerm(Term(isLast ? "save" : "next"));
        GlyphOf(next).SetSprite(IconSprite(isLast ? Icon::Check : Icon::Forward));
    });
}

void AddExitQuestion(SceneObject& screen, StepsController& steps) {
    auto popup = Box(screen, "ExitPopup").Fill().Hidden();
    // The fade starts in OnEnable, so whoever shows the popup need only switch it on.
    popup.Add<FadeInWhenShown>();
    Scrim(popup);
    auto card = Dialog(popup);
    DialogHead(card, Icon::Slimes, Term("exit_title"), Term("exit_message"));
    steps.cancelExitButton = DialogButton(card, "CancelExitButton", Term("exit_cancel"));
    steps.applyExitButton = TextButton(card, "ApplyExitButton", Term("exit_apply"), SECONDARY_BUTTON);
    steps.popupExitWindow = popup;
}

TutorialStep& Hand(SceneObject& parent) {
    auto hand = Art(parent, "TutorialHand", "hand");
    const Sprite& picture = *hand->GetSprite();
    // The height is fixed and the width follows the picture's proportions: one of 300 by 400 comes
    // out 165 by 220. Taking over the picture's own pivot makes the hand's position refer to that
    // point of the drawing and not to its middle.
    hand.Size(HAND_SIZE * picture.rect.size.x / picture.rect.size.y, HAND_SIZE).Rect().SetPivot(picture.pivot);
    auto& step = hand.Add<TutorialStep>();
    step.handImage = hand;
    return step;
}

StepsController::Analytics StepAnalytics() {
    return {.startStepSlimeCreationEvent = AnalyticsTable::Event(Events::CreationStepStart),
            .showExitPopupEvent = AnalyticsTable::Event(Events::CreationExitShow),
            .hideExitPopupEvent = AnalyticsTable::Event(Events::CreationExitHide),
            .nextClickEvent = AnalyticsTable::Event(Events::ClickSlimeCreationNext),
            .slimeCreationEnd = AnalyticsTable::Event(Events::CreationEnd),
            .isInteractWithSlimeParam = AnalyticsTable::IntParam(Params::IsInteractWithSlime),
            .countCreatedSlimesInSessionParam = AnalyticsTable::IntParam(Params::CountCreatedSlimesInSession),
            .countCreatedSlimesAllParam = AnalyticsTable::IntParam(Params::CountCreatedSlimesAll),
            .stepNameAnalyticsParam = AnalyticsTable::StringParam(Params::StepName),
            .slimeCreationWindowNameParam = AnalyticsTable::StringParam(Params::CreationWindowName),
            .choices = SharedStepChoices()};
}

void AddSteps(SceneObject& canvas) {
    using enum CreationState;
    auto& steps = canvas.Add<StepsController>();
    steps.stepPrefabs = StepTemplates();
    // Same order as the list that StepTemplates() returns. A new step needs an entry in both.
    steps.stepsOrderList = {SelectMaterial, MaterialSettings, SelectColor, DecorationSettings,
                            SelectVibro,    SelectSound,      EnterName};
    steps.analytics = StepAnalytics();

    auto screen = Box(canvas, "Creation").Fill();
    steps.controls = screen;
    PlaySurface(screen);
    steps.ringAnimationController = DropRing(screen);
    // These are the three steps with ingredients to drag, whose drop zones in StepTemplates.cpp
    // lie over the ring. The capture reads the controller at once, so the ring must be stored in
    // steps before this line.
    steps.StepAppliedEvent.Add(&steps, [&ring = steps.ringAnimationController->Object()](CreationState state) {
        ring.SetActive(state == MaterialSettings || state == SelectColor || state == DecorationSettings);
    });
    Sheet(screen, "Sheet", SHEET_HEIGHT);
    AddHeader(screen, steps);
    AddTabs(screen, steps);
    AddNextButton(screen, steps);
    steps.stepsRoot = Box(screen, "Steps").Fill();  // Over the controls, which a lifted icon passes above.
    // Added last, so that its scrim and card lie over the steps as well as the controls.
    AddExitQuestion(screen, steps);

    auto& tutorial = screen.Add<TutorialController>();
    tutorial.stepsController = steps;
    tutorial.tutorStepPrefab = Hand;
    tutorial.stepToShow = MaterialSettings;
}

}  // namespace

void BuildCreationScene(SceneObject& root, Container& container) {
    const auto canvas = GuiCanvas(root);
    AddSteps(canvas);
    GUIManagerBase& guiManager = AddGuiManager(canvas);
    Scripts::DI::SlimeCreationSceneInstaller{guiManager}.InstallBindings(container);
    InstallToys(container);
    AddSharing(guiManager, container);
    InGameAds().InstallBindings(container);
    guiManager.popupTemplates.push_back(CreationAdOfferTemplate);
}

}  // namespace Velmora
