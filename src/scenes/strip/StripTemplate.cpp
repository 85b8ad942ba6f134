/*
 * Builds the panel at the foot of a play screen and the scrolling strip in it. AddStripPanel makes
 * the scroll view first, then gives the controller that view and StripCellTemplate, from which
 * cells are made later. The controller is stored on the screen, which drives it from then on.
 */
#include "scenes/strip/StripTemplate.h"

#include "scenes/slots/SlotTemplates.h"
#include "screens/game/PlayScreenBase.h"
#include "screens/strip/TriggerScrollController.h"
#include "screens/strip/TriggerScrollSlot.h"
#include "services/analytics/AnalyticsTable.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;
using namespace RecyclingScroll;

namespace Velmora {
namespace {

TriggerScrollSlot& StripCellTemplate(SceneObject& parent) {
    // Takes its size from the shared scroll settings; the slot inside comes from a template of its
    // own.
    auto& cell = Box(parent, "Cell").Size(ScrollSettings().slotSize).Add<TriggerScrollSlot>();
    cell.slotTemplate = StripSlotTemplate;
    return cell;
}

}  // namespace

Node<LinearLayoutGroup> AddStripPanel(PlayScreenBase& screen) {
    auto panel = Column(screen.Object(), "BottomPanel").FillWidth().Bottom().Padding(0, 0, 0, STRIP_FOOT_MARGIN);
    auto& scroll = Box(panel, "Strip").Hidden().Add<RecyclingScrollRect>();
    SetUpScrollView(scroll, HORIZONTAL);
    // With STRIP_FOOT_MARGIN below it, the visible strip takes up 260 + 22 = 282.
    Node(scroll).Height(STRIP_HEIGHT);
    ContentOf(scroll).Add<RecyclingScrollLayoutGroup>();

    auto& strip = panel.Add<TriggerScrollController>();
    strip.scrollRect = scroll;
    strip.cellTemplate = StripCellTemplate;
    strip.lastTriggerId = AnalyticsTable::StringParam(Params::StripTriggerId);
    screen.triggerScrollController = strip;
    return panel;
}

}  // namespace Velmora
