/*
 * Assembles the home scene: four tab pages, a bottom bar, a shared header, and then the GUI
 * manager with its bindings. The three toy pages share one trigger handler, and the tab controller
 * receives pages, toggles and labels as parallel lists. The header listens to the first and last
 * toggles, so it is built after the tabs. Rows and cards are passed on as templates for the page
 * controllers to use.
 */
#include "scenes/home/HomeScene.h"

#include "engine/ui/Mask.h"
#include "installers/SceneInstallers.h"
#include "scenes/home/HomeRows.h"
#include "scenes/selection/GateContext.h"
#include "scenes/settings/SettingsTemplates.h"
#include "scenes/slots/SlotTemplates.h"
#include "scenes/social/InviteTemplates.h"
#include "scenes/windows/PageKit.h"
#include "scenes/windows/WindowKit.h"
#include "screens/home/BottomTabController.h"
#include "screens/home/CreateSlimeScreenController.h"
#include "screens/home/EditButtonImage.h"
#include "screens/settings/SettingsController.h"
#include "screens/widgets/IdleAnimations.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

using GUI::HomeScreenCategoryController;
using GUI::HomeScreenTriggerHandler;
using Scripts::GUI::HomeScreenController;

constexpr float ROW_GAP = 28;
constexpr float CREATE_DISC_SIZE = 160;
constexpr float CREATE_GLYPH_SIZE = 88;
constexpr float CREATE_RIM = 3;
constexpr float NOTE_WIDTH = 720;
constexpr float NOTE_PICTURE_SIZE = 220;
/// Keeps the note clear of the card that makes a slime.
constexpr float NOTE_DROP = 140;
constexpr float BAR_FADE_HEIGHT = 280;

/// The ornaments are built large and scaled down, which turns their floating into a gentle bob.
constexpr float ORNAMENT_SCALE = 0.16f;
constexpr Vec2 ORNAMENTS_SIZE{176, 112};
constexpr float PEARL_SIZE = 64;
constexpr float STAR_SIZE = 48;
constexpr Vec2 PEARL_PLACE{-24, 18};
constexpr Vec2 STAR_PLACE{40, -28};

HomeScreenCategoryController& RowTemplate(SceneObject& parent, Template<TriggerUISlot> slotTemplate, float tileHeight) {
    auto list = ScrollList(parent, "Row", HORIZONTAL).Height(tileHeight + TILE_NAME_HEIGHT);
    list.Object().Get<Mask>()->SetEnabled(false);  // It spans the screen, and its shadows fall outside it.
    auto& row = list.Add<HomeScreenCategoryController>();
    row.slotTemplate = std::move(slotTemplate);
    row.parent = ContentOf(*list).Padding(MARGIN, 0).Spacing(TILE_GAP);
    row.header = Label(list, "RowTitle", LABEL).Left(MARGIN).Top();
    return row;
}

// The controller gets the rows as data and one factory for each row shape. The factories differ in
// slot template and tile size, and they read the screen width when they run, not when the page is
// built.
SceneObject& AddHomePage(SceneObject& pages, HomeScreenTriggerHandler& handler) {
    auto page = Box(pages, "HomePage").Fill().Hidden();
    auto& home = page.Add<HomeScreenController>();
    home.headerLocKey = "Home/title";
    home.handler = handler;
    home.settings = HomeRows();
    home.parentForCategory = PageList(page, "HomeList").Spacing(ROW_GAP);
    home.categoryRectController = [](SceneObject & parent) -> auto& {
        return RowTemplate(parent, WideSlotTemplate, RowTileSize(WIDE_TILE_SIZE, ScreenWidth()).y);
    };
    home.categorySquareController = [](SceneObject & parent) -> auto& {
        return RowTemplate(parent, SquareSlotTemplate, RowTileSize(SQUARE_TILE_SIZE, ScreenWidth()).y);
    };
    return page;
}

/// The cards stretch a little, so that whole columns fill the width between the margins.
Vec2 CardSize() {
    // A row of n cards has n - 1 gaps, so one gap is added to make every card count as card plus
    // gap. Say 1000 lies between the margins, with cards of 300 and gaps of 20: 1020 / 320 floors
    // to 3 columns, each card becomes 1020 / 3 - 20 = 320, and 3 * 320 + 2 * 20 fills the 1000.
    const float room = ScreenWidth() - 2 * MARGIN + TILE_GAP;
    // The screen must have room for at least one card, because this count is the divisor below.
    const float columns = std::floor(room / (SLOT_CARD_SIZE.x + TILE_GAP));
    return {room / columns - TILE_GAP, SLOT_CARD_SIZE.y};
}

// `name` is both the prefix of the object names and that of the translation keys: "Favorites"
// gives "FavoritesPage" as well as "Favorites/title" and "Favorites/empty_title". Renaming a page
// therefore means renaming its terms. The note starts hidden and is handed to the controller.
template <class Controller>
Controller& AddCardsPage(SceneObject& pages, const std::string& name, const std::string& picture,
                         HomeScreenTriggerHandler& handler) {
    auto page = Box(pages, name + "Page").Fill().Hidden();
    auto& controller = page.Add<Controller>();
    controller.headerLocKey = name + "/title";
    controller.handler = handler;
    controller.slotTemplate = CardSlotTemplate;
    controller.parentForTriggers = Grid(PageList(page, name + "List"), "Cards", CardSize()).Spacing(TILE_GAP);

    auto note = Column(page, "EmptyNote").Width(NOTE_WIDTH).Spacing(TILE_GAP).Hidden();
    Art(note, "Picture", picture).Size(NOTE_PICTURE_SIZE);
    Paragraph(note, "Title", POPUP_TITLE, name + "/empty_title");
    Paragraph(note, "Message", BODY, name + "/empty_message");
    controller.emptyNote = note;
    return controller;
}

// Extends the common cards page with a card that creates a slime. The card goes into the grid
// while it is still empty, so it is the first child, ahead of slots added later.
SceneObject& AddMySlimesPage(SceneObject& pages, HomeScreenTriggerHandler& handler) {
    auto& controller = AddCardsPage<CreateSlimeScreenController>(pages, "MySlimes", "pearl_lilac", handler);
    auto card =
        TapArea(*controller.parentForTriggers, "CreateButton").On({TINT, TINT, TILE_RADIUS}).Rim(CREATE_RIM, TINT_RIM);
    // Half the difference between icon and disc size is added to the icon's top, so the disc is
    // centred on the height where a slot card has its icon.
    auto disc = Panel(card, "Disc", PRIMARY)
                    .Size(CREATE_DISC_SIZE)
                    .Top(CARD_ICON_TOP + (CARD_ICON_SIZE - CREATE_DISC_SIZE) / 2);
    Glyph(disc, "Glyph", Icon::Add).Size(CREATE_GLYPH_SIZE);
    Label(card, "Label", NAME, "Common/create").Tint(ACCENT).FillWidth().Height(CARD_NAME_HEIGHT).Bottom().Centered();
    controller.createButton = card;
    Node(RectTransform::Of(*controller.emptyNote)).Shift(0, -NOTE_DROP);
    return controller.Object();
}

Node<> AddOrnaments(SceneObject& header) {
    auto ornaments = Box(header, "Ornaments").Size(ORNAMENTS_SIZE.x, ORNAMENTS_SIZE.y);
    auto orbit = Box(ornaments, "Orbit").Shift(PEARL_PLACE.x, PEARL_PLACE.y);
    orbit->SetLocalScale(Vec3(ORNAMENT_SCALE));
    // Dividing by the scale cancels it for the size: 64 / 0.16 = 400 units, which show as 64. The
    // animation's movement is not compensated, so it shrinks to 16 percent.
    auto& floating = Art(orbit, "Pearl", "pearl_pink").Size(PEARL_SIZE / ORNAMENT_SCALE).Add<LevitationAnimation>();
    floating.animationOnboardingAnalyticEvent = AnalyticsTable::Event(Events::HomeAnimationVariant);
    floating.behaviour_id = AnalyticsTable::StringParam(Params::BehaviourId);
    Art(ornaments, "Star", "star_lit").Size(STAR_SIZE).Shift(STAR_PLACE.x, STAR_PLACE.y).Add<RotateAnimation>();
    return ornaments;
}

// The button carries the icon and term of both states, so its look can switch between editing and
// done without being rebuilt.
Node<Button> AddEditButton(SceneObject& header) {
    auto button = TextButton(header, "EditButton", "Common/edit", ACCENT_BUTTON, Icon::Edit).Hidden();
    auto& look = button.Add<EditButtonImage>();
    look.editImage = GlyphOf(button);
    look.editSprite = IconSprite(Icon::Edit);
    look.doneSprite = IconSprite(Icon::Check);
    look.label = LabelOf(button);
    look.editTerm = "Common/edit";
    look.doneTerm = "Common/done";
    return button;
}

// Needs the toggle list to be filled already, since it reads the front and back entries. It also
// relies on their order: home must be the first tab and settings the last.
void AddHeader(SceneObject& canvas, BottomTabController& tabs) {
    auto header = PageHeader(canvas);
    tabs.header = Label(header, "TabTitle", TITLE).ShrinkTo(POPUP_TITLE.size);
    SceneObject& ornaments = AddOrnaments(header).Hidden();
    Spacer(header);
    tabs.editButton = AddEditButton(header);
    SceneObject& actions = Row(header, "HomeActions").Hidden();
    AddInviteButton(actions);

    // Capturing these references binds to the scene objects, not to the local names, so the
    // listener still works after this function returns, for as long as the objects live. Both
    // groups start hidden and appear when the home toggle reports true.
    tabs.ToggleList.front()->onValueChanged.Add(&tabs, [&ornaments, &actions](bool isHome) {
        ornaments.SetActive(isHome);
        actions.SetActive(isHome);
    });
    // The settings cards stop widening before the screen does, and their title keeps to their edge.
    tabs.ToggleList.back()->onValueChanged.Add(&tabs, [&bar = header->GetRect()](bool isSettings) {
        Node(bar).FillWidth(isSettings ? ContentInset() : MARGIN);
    });
}

// Pages, fade and bar are created in that order, which leaves the fade between the pages and the
// bar among the canvas's children.
void AddTabs(SceneObject& canvas) {
    auto pages = Box(canvas, "Pages").Fill();
    auto& handler = pages.Add<HomeScreenTriggerHandler>();
    Panel(canvas, "BarFade", {WithAlpha(PAGE_BOTTOM, 0), PAGE_BOTTOM}).FillWidth().Height(BAR_FADE_HEIGHT).Bottom();
    auto bar = TabBar(canvas, "TabBar");

    auto& tabs = bar.Add<BottomTabController>();
    tabs.disableColor = MUTED;
    tabs.enableColor = ACCENT;
    // Appends to all three lists together, so one index means the same tab in each. The tab's
    // caption is the page's own header key, which must be set before the page is passed in.
    const auto addTab = [&](std::string name, Icon icon, SceneObject& page) {
        auto toggle = TabItem(bar, std::move(name), icon, page.Get<GUI::IEditorButtonImplementer>()->headerLocKey);
        tabs.SubScreensList.emplace_back(page);
        tabs.ToggleList.emplace_back(*toggle);
        tabs.toggleTextMeshList.emplace_back(LabelOf(toggle));
    };
    addTab("HomeTab", Icon::Home, AddHomePage(pages, handler));
    addTab("FavoritesTab", Icon::Favorite,
           AddCardsPage<FavoritesScreenController>(pages, "Favorites", "heart", handler).Object());
    addTab("MySlimesTab", Icon::Slimes, AddMySlimesPage(pages, handler));
    addTab("SettingsTab", Icon::Settings, SettingsTabTemplate(pages).Object());
    AddHeader(canvas, tabs);
}

}  // namespace

void BuildHomeScene(SceneObject& root, Container& container) {
    const auto canvas = GuiCanvas(root);
    Page(canvas);
    AddTabs(canvas);

    // One manager is shared by the home bindings, the gate and the invite flow.
    GUIManagerBase& guiManager = AddGuiManager(canvas);
    Scripts::DI::HomeScreenInstaller{guiManager, TriggerPreviewTemplate}.InstallBindings(container);
    InstallGate(guiManager, container);
    AddInviteFlow(guiManager);
}

}  // namespace Velmora
