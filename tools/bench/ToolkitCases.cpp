
/*
 * Holds the UI toolkit to two promises: a screen that stands still costs nothing, and scrolling
 * costs about the same however long the list is. The first case counts draw calls, layout passes
 * and allocations over idle frames, then asks for one draw to count a full screen. The second
 * sweeps a short and a long list in turn and compares the times.
 */
#include "bench/Bench.h"
#include "engine/di/Scenes.h"
#include "engine/render/Graphics.h"
#include "screens/scroll/RecyclingScrollRect.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace RecyclingScroll;

namespace {

constexpr Vec2 ROW_SIZE{800, 160};

class NumberRow final : public RecyclingScrollItem {
public:
    Ref<Text> label;

    /// Every list shows the same texts, so that only its length differs.
    void SetItemContents(RecyclingScrollRect&, int index) override {
        label->SetText("Row " + std::to_string(index % 100));
    }
};

// The list starts hidden, and SweepMs shows it only for its own sweep.
RecyclingScrollRect& AddList(SceneObject& canvas, int itemCount) {
    auto& list = Theme::Box(canvas, "List").Hidden().Add<RecyclingScrollRect>();
    Theme::SetUpScrollView(list, VERTICAL);
    Theme::ContentOf(list).Add<RecyclingScrollLayoutGroup>();
    list.SetItemSize(ROW_SIZE);
    list.SetItemSource([](SceneObject& parent) -> RecyclingScrollItem& {
        auto card = Theme::Panel(parent, "Row", Theme::CARD).Size(ROW_SIZE.x, ROW_SIZE.y - Theme::GUTTER);
        auto& row = card.Add<NumberRow>();
        // SetItemContents writes through this label, so it has to be set before the row is handed
        // to the list.
        row.label = Theme::Label(card, "Label", Theme::LABEL).Fill(Theme::MARGIN);
        return row;
    });
    list.SetItemCount(itemCount);
    return list;
}

/// The time of one sweep through the middle of a list.
double SweepMs(Driver& driver, RecyclingScrollRect& list) {
    constexpr int FRAMES = 120;
    constexpr float STEP = 60;
    list.Object().SetActive(true);
    const double ms = Bench::Ms([&] {
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Runs from -3600 to 3540 around the middle. A hundred rows of 160 are 16,000 long, so
            // the short list does not run out of rows either.
            list.ScrollTo(STEP * float(frame - FRAMES / 2), true);
            driver.Frames();
        }
    });
    list.Object().SetActive(false);
    return ms;
}

const Bench::Case kit("toolkit-screen", [] {
    const auto driver = Bench::StartApp({.scene = "Kit"});
    driver->waitsForWorkers = true;
    driver->Wait(Bench::brief ? 1 : 5);  // Past the downloads of the start.

    driver->TakeStats();
    const uint64_t layouts = Layout::RebuildCount();
    driver->Frames(Bench::Repeats(120));
    // Taken before the draw below, so that its calls do not count against the still screen.
    const Driver::Stats stats = driver->TakeStats();
    const uint64_t drawn = Graphics::DrawCallCount();
    driver->GetRuntime().Draw();  // Frames of a still screen draw nothing, so this one is asked for.
    Bench::AtMost("A full screen of UI", double(Graphics::DrawCallCount() - drawn), 30, "draw calls");
    Bench::AtMost("A still screen's drawing", stats.drawCalls, 0, "draw calls a frame");
    Bench::AtMost("A still screen's layout", double(Layout::RebuildCount() - layouts), 0, "passes");
    Bench::AtMost("A still screen's allocations", stats.allocations, 0, "a frame");
});

const Bench::Case longList("toolkit-list", [] {
    const auto driver = Bench::StartApp({.scene = "Kit"});
    driver->SetFillsScreen(false);  // The pixels are the same for both, and would drown any difference.
    driver->Wait(1);
    SceneObject& canvas = *Scenes::ActiveRoot().Find("Canvas");
    // Comes before the lists are added, so that it hides only the scene's own content.
    for (const auto& child : canvas.Children()) child->SetActive(false);
    const auto addList = [&](int count) -> auto& {
        return Instantiate(
            [count](SceneObject & parent) -> auto& { return AddList(parent, count); }, canvas);
    };
    RecyclingScrollRect& few = addList(100);
    RecyclingScrollRect& many = addList(100'000);

    std::vector<double> ratios(Bench::Repeats(21));
    // Each ratio sets two sweeps made back to back against each other, so a machine that slows
    // down affects both, and the median drops the odd outlier.
    for (double& ratio : ratios) ratio = SweepMs(*driver, many) / SweepMs(*driver, few);
    Bench::AtMost("Scrolling 100,000 items against 100", Bench::Median(ratios), 1.2, "times");
});

}  // namespace
