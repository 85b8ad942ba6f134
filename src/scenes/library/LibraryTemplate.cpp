#include "scenes/library/LibraryTemplate.h"

#include "scenes/slots/SlotTemplates.h"
#include "scenes/windows/WindowKit.h"
#include "screens/library/ColumnSpotlight.h"
#include "screens/library/TriggerLibraryCategoriesBar.h"
#include "screens/library/TriggersLibraryController.h"
#include "screens/library/TriggersLibraryScreen.h"
#include "screens/library/TriggersLibraryScrollController.h"
#include "screens/library/TriggersLibraryScrollSlot.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;
using namespace RecyclingScroll;

namespace Velmora {
namespace {

constexpr float SHEET_TOP = 232;
/// From the top of the sheet.
constexpr float HEADER_ROW_TOP = 64;
constexpr float CATEGORIES_TOP = 224;
constexpr float COLUMNS_TOP = 400;

constexpr float CATEGORIES_HEIGHT = 128;
constexpr float CATEGORIES_PADDING = 8;
constexpr Vec2 COLUMN_SIZE{464, 7 * LIBRARY_ROW_HEIGHT + 2 * GUTTER};
/// The width at which a column is `COLUMN_SIZE` wide.
constexpr float COLUMNS_DESIGN_WIDTH = 1152;
/// As many as a wide sheet shows whole, side by side.
constexpr int WHOLE_COLUMNS = 3;
constexpr float WHOLE_COLUMNS_WIDTH = WHOLE_COLUMNS * COLUMN_SIZE.x + (WHOLE_COLUMNS - 1) * GUTTER;

bool HoldsWholeColumns() {
    return ScreenWidth() >= WHOLE_COLUMNS_WIDTH + 2 * MARGIN;
}

/// Up to the width that holds whole columns, the columns widen in step, so that the sheet shows as much of its
/// neighbours as it does at the design width, rather than a band of nothing.
Vec2 ColumnSize() {
    if (HoldsWholeColumns()) return COLUMN_SIZE;
    return {COLUMN_SIZE.x * std::max(1.0f, ScreenWidth() / COLUMNS_DESIGN_WIDTH), COLUMN_SIZE.y};
}

/// The x, from the sheet's left edge, where the chosen column comes to rest: the middle of the screen, between two
/// cut-off neighbours, unless it is the first or the last, which rests at the margin so as to leave no band of nothing
/// beyond it; or, where whole columns fit, the first of them, centred as a group, so that the first column leaves no
/// band before it and those after it show whole.
float RestingX() {
    if (!HoldsWholeColumns()) return ScreenWidth() / 2;
    return (ScreenWidth() - WHOLE_COLUMNS_WIDTH) / 2 + COLUMN_SIZE.x / 2;
}

/// Where whole columns show, the bar spans them; else it runs from margin to margin, as the first column does at rest.
void PlaceCategoriesBar(Node<LinearLayoutGroup> row) {
    const float left = RestingX() - ColumnSize().x / 2;
    HoldsWholeColumns() ? row.FillWidth(left, left) : row.FillWidth(MARGIN);
}

CategoryBarButton& CategoryButtonTemplate(SceneObject& parent) {
    auto button = TapArea(parent, "Category").FillHeight().Grow();
    auto& category = button.Add<CategoryBarButton>();
    category.button = button;
    category.selectionMark = Shape(button, "SelectionMark", INK).Fill().Round();
    category.label = Label(button, "Label", IsNarrow() ? TAB_LABEL : NAME)
                         .Fill(CATEGORIES_PADDING)
                         .Centered()
                         .ShrinkTo(TAB_LABEL.size);
    category.defaultColor = MUTED;
    category.selectedColor = WHITE;
    category.buttonClickCategoryEvent = AnalyticsTable::Event(Events::LibraryButtonClick);
    category.categoryClickEvent = AnalyticsTable::Event(Events::LibraryCategoryClick);
    category.categoryNameParam = AnalyticsTable::StringParam(Params::CategoryName);
    return category;
}

TriggersLibraryUISlotHandler& ColumnTemplate(SceneObject& parent) {
    auto card = Column(parent, "Column").FillWidth().Top().Padding(0, GUTTER).On(CARD);
    card.Add<ColumnSpotlight>().card = card;
    auto& column = card.Add<TriggersLibraryUISlotHandler>();
    column.slotTemplate = LibrarySlotTemplate;
    return column;
}

TriggersLibraryScrollSlot& CellTemplate(SceneObject& parent) {
    auto& cell = Box(parent, "Cell").Size(ColumnSize().x, ColumnSize().y).Blocking().Add<TriggersLibraryScrollSlot>();
    cell.columnTemplate = ColumnTemplate;
    return cell;
}

TriggerLibraryCategoriesBar& AddCategoriesBar(SceneObject& sheet) {
    auto row = Row(sheet, "Categories").Height(CATEGORIES_HEIGHT).Top(CATEGORIES_TOP);
    auto& bar = row.Padding(CATEGORIES_PADDING).On(TINT_PILL).Add<TriggerLibraryCategoriesBar>();
    bar.buttonsRoot = row;
    PlaceCategoriesBar(row);
    bar.buttonTemplate = CategoryButtonTemplate;
    bar.infos = {{"MySlimes/title", TriggerCategory::User},
                 {"Library/slimes", TriggerCategory::Slime},
                 {"Library/toys", TriggerCategory::Trigger},
                 {"Library/decorated", TriggerCategory::Decorated}};
    return bar;
}

TriggersLibraryScrollController& AddColumns(SceneObject& sheet) {
    auto& scroll = Box(sheet, "Columns").Add<RecyclingScrollRect>();
    SetUpScrollView(scroll, HORIZONTAL);
    if (!HoldsWholeColumns()) scroll.endInset = MARGIN;
    // The view reaches off the left edge as far as it needs for its centre, where columns rest, to be `RestingX`.
    Node(scroll).Height(COLUMN_SIZE.y).Top(COLUMNS_TOP).FillWidth(2 * RestingX() - ScreenWidth(), 0);
    ContentOf(scroll).Add<RecyclingScrollLayoutGroup>().SetSpacing(GUTTER);
    scroll.SetItemSize(ColumnSize());

    auto& columns = scroll.Object().Add<TriggersLibraryScrollController>();
    columns.scrollRect = scroll;
    columns.cellTemplate = CellTemplate;
    return columns;
}

}  // namespace

BaseGUIScreen& LibraryTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<TriggersLibraryScreen>(parent, "TriggersLibraryScreen", ScreenTypes::TriggersLibrary);
    ReportWindow(*screen, {Events::LibraryShow, Events::LibraryHide});
    screen->startComponentAlpha = 1;
    screen->showAnimationType = Ease::OutQuint;
    screen->hideAnimationType = Ease::OutCubic;
    screen->backdrop = Scrim(screen).Add<CanvasGroup>();

    auto root = Box(screen, "LibraryRoot").Fill();
    screen->screenRoot = root;
    auto sheet = Sheet(root, "Sheet", Canvas::HEIGHT - SHEET_TOP);
    auto header = Row(sheet, "Header").FillWidth(MARGIN).Top(HEADER_ROW_TOP).Spacing(TILE_GAP);
    Label(header, "Title", HEADLINE, "Library/title").Grow();
    screen->createSlimeButton = TextButton(header, "CreateButton", "Common/create", ACCENT_BUTTON, Icon::Add);
    screen->closeButton = IconButton(header, "CloseButton", Icon::Close, TINT_BUTTON);

    auto& library = sheet.Add<TriggersLibraryController>();
    library.categoriesBar = AddCategoriesBar(sheet);
    library.scrollController = screen->scrollController = AddColumns(sheet);
    library.lastActivatedTriggerId = AnalyticsTable::StringParam(Params::LastActivatedTriggerId);
    return *screen;
}

}  // namespace Velmora
