/*
 * Wires four buttons of a demo page to one TestCrush component.
 */
#include "scenes/demo/ReportingScene.h"

#include "scenes/demo/DemoPage.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/analytics/TestCrush.h"

namespace Velmora {

void BuildReportingScene(Engine::SceneObject& root, Engine::Container&) {
    auto page = DemoPage(Theme::GuiCanvas(root), "Demo/reporting");
    auto& test = page.Add<TestCrush>();
    // Both handles come from AnalyticsTable and are set before the buttons exist, so no tap can
    // reach TestCrush without them.
    test.testEvent = AnalyticsTable::Event(Events::TestEvent);
    test.testParam = AnalyticsTable::IntParam(Params::TestValue);
    DemoButton(page, "CountUpButton", "Demo/count_up", test, &TestCrush::SendEvent);
    DemoButton(page, "CountDownButton", "Demo/count_down", test, &TestCrush::SendEventMinus);
    DemoButton(page, "ErrorButton", "Demo/error", test, &TestCrush::Exception);
    DemoButton(page, "CrashButton", "Demo/crash", test, &TestCrush::Crush);
}

}  // namespace Velmora
