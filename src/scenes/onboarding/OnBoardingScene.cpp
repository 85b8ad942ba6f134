/*
 * Lays out onboarding in code and wires its controllers. The two public builders run the same
 * `Build` with different text terms. It installs the bindings, then makes the sounds, the canvas,
 * the swipeable page area, the main controller and last the controls at the foot. Objects are made
 * first and then assigned to controller fields, while the paginator and its dots are handed over
 * as template functions.
 */
#include "scenes/onboarding/OnBoardingScene.h"

#include "installers/OnBoardingInstaller.h"
#include "scenes/onboarding/OnBoardingPages.h"
#include "screens/onboarding/OnBoardingAudioController.h"
#include "screens/onboarding/OnBoardingMainController.h"
#include "screens/onboarding/paging/EventSenderThroghCanvases.h"
#include "services/analytics/AnalyticsTable.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;
using namespace OnBoarding;

namespace Velmora {
namespace {

// The strip's width and the paginator both follow from this count, but the pages come from
// `OnBoardingPages`, so a new page has to be added in both places.
constexpr int PAGE_COUNT = 3;
constexpr float PANEL_HEIGHT = 352;
constexpr float NEXT_BOTTOM = 84;
constexpr float DOTS_BOTTOM = 302;
constexpr float DOT_SIZE = 20;
constexpr float CURRENT_DOT_WIDTH = 56;
constexpr float DOT_GAP = 20;
constexpr float SECONDS_BETWEEN_SOUNDS = 0.8f;

// A step swaps size and colour together: 56 by 20 in the accent when current, 20 by 20 in the idle
// colour otherwise. The shape starts out in the idle colour.
PaginatorStep& DotTemplate(SceneObject& parent) {
    auto dot = Shape(parent, "Dot", IDLE).Round();
    auto& step = dot.Add<PaginatorStep>();
    step.image = dot;
    step.active = {{CURRENT_DOT_WIDTH, DOT_SIZE}, ACCENT};
    step.inactive = {Vec2(DOT_SIZE), IDLE};
    return step;
}

Paginator& PaginatorTemplate(SceneObject& parent) {
    auto& paginator = Box(parent, "Paginator").Add<Paginator>();
    paginator.countOfSteps = PAGE_COUNT;
    // One wide dot, then a small dot and a gap for each other page: 56 + (20 + 20) * 2 = 136.
    paginator.totalWidth = CURRENT_DOT_WIDTH + (DOT_SIZE + DOT_GAP) * (PAGE_COUNT - 1);
    paginator.stepTemplate = DotTemplate;
    return paginator;
}

BottomControlPanel& AddBottomPanel(SceneObject& parent) {
    auto box = Box(parent, "BottomPanel").Fill().Blocking();
    box.Add<EventSenderThroghCanvases>();
    auto& panel = box.Add<BottomControlPanel>();
    panel.paginatorParentRectTransform = Box(box, "Dots").Height(DOT_SIZE).Bottom(DOTS_BOTTOM);
    panel.paginatorTemplate = PaginatorTemplate;

    const Vec2 size(PRIMARY_BUTTON.width, PRIMARY_BUTTON.height);
    auto button = TapArea(box, "NextButton").Size(size.x, size.y).Bottom(NEXT_BOTTOM).CenterPivot().On(PRIMARY);
    auto words = Label(button, "Label", {PRIMARY_BUTTON.textSize, PRIMARY_BUTTON.content}, "OnBoarding/next");
    auto& morpher = button.Add<ButtonMorpher>();
    morpher.targetButton = button;
    // The same size that the button was laid out with, so that morphing starts from what is on
    // screen.
    morpher.startSize = size;
    morpher.tartgetTextContainer = words.Add<TextContainer>();
    morpher.tartgetTextContainer->nextText = words;
    panel.buttonMorpher = morpher;
    return panel;
}

void Build(SceneObject& root, Container& container, const std::string& terms) {
    OnBoardingInstaller().InstallBindings(container);

    auto& sounds = root.CreateChild("Sounds").Add<OnBoardingAudioController>();
    sounds.bankName = "onboarding";
    sounds.soundsDelay = SECONDS_BETWEEN_SOUNDS;

    auto canvas = GuiCanvas(root);
    auto area = Box(canvas, "PageArea").Fill().Blocking();
    area.Add<SwipeGestureDetector>();

    auto& main = canvas.Add<OnBoardingMainController>();
    main.guiCamera = canvas->worldCamera;
    main.dragEventTranslator = area.Add<CanvasDragEventTranslator>();
    // The strip is three screens wide and starts at the left edge: a screen 1000 wide gives a
    // strip of 3000.
    main.backGroundImage = Box(area, "Pages").Width(ScreenWidth() * PAGE_COUNT).FillHeight().Left();
    main.pages = OnBoardingPages(terms, sounds);
    main.clickButtonEvent = AnalyticsTable::Event(Events::OnboardingButtonClick);
    main.nextButtonClickEvent = AnalyticsTable::Event(Events::OnboardingNext);
    main.windowName = AnalyticsTable::StringParam(Params::WindowName);
    main.clickButtonNameParam = AnalyticsTable::StringParam(Params::ButtonName);

    // Has to match the width that the strip was sized by, or a page step would not land on a page.
    canvas.Add<ScrollContentController>().basePageWidth = ScreenWidth();
    auto& controls = canvas.Add<ControlElementsController>();
    auto foot = Box(canvas, "Controls").FillWidth().Height(PANEL_HEIGHT).Bottom();
    controls.parentForBottomControls = foot;
    controls.bottomControlPanel = AddBottomPanel(foot);
}

}  // namespace

void BuildOnBoardingScene(SceneObject& root, Container& container) {
    Build(root, container, "OnBoarding/playful_");
}

// The prefix changes the pages' words alone. The button's "OnBoarding/next" is fixed in
// `AddBottomPanel`, so both scenes share it.
void BuildOnBoardingUpdateScene(SceneObject& root, Container& container) {
    Build(root, container, "OnBoarding/calm_");
}

}  // namespace Velmora
