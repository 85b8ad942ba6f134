/*
 * Measures what toys cost to update and to draw. Hands keeps fingers circling on the running app,
 * and each of its steps also runs the driver's frames. MeasureBusySlime loads a changed copy of
 * the pink slime and divides its update time by PlainPushesMs, taken on the same machine, so its
 * time limits are multiples rather than milliseconds. The drawing and tablet cases go through the
 * catalogue's toys one by one and judge the slowest they meet.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/assets/Resources.h"
#include "engine/di/Scenes.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "fixtures/PlainSlime.h"
#include "play/host/TriggerLoader.h"
#include "play/slime/MeshCreator.h"
#include "play/slime/SpringField.h"
#include "theme/Kit.h"

using namespace Engine;
using Velmora::Scripts::Decoration::DecorationManager;
using BallSettings = PhysicObjectsOnMesh::PhysicObjectsOnMeshManager::Settings;

namespace {

/// Three for each of 21 moving fingers, and the noise.
std::vector<SpringField::Push> BusyFramePushes() {
    std::vector<SpringField::Push> pushes;
    // 63 for the fingers and 5 for the noise. As 15 and 19 share no factor, no two of the 68
    // points coincide; push 17 lands at (2, 1, 17) with the impulse (3, -4, 2).
    for (int i = 0; i < 68; ++i) pushes.push_back({Vec3(i % 15, 1, i % 19), Vec3(3, -4, i % 5)});
    return pushes;
}

/// The unit of a toy's work: those pushes, vertex by vertex.
double PlainPushesMs() {
    PlainSlime slime({}, MeshCreator().CreateMesh()->vertices);
    // The pushes are built once, in the capture, so the time covers only their application.
    return Bench::MedianMs([&, pushes = BusyFramePushes()] {
        for (const auto& push : pushes) slime.Push(push.point, push.impulse, Driver::FRAME);
    });
}

Container& Services() {
    return Scenes::ActiveRoot().Context();
}

/// Fingers that circle over the part of the screen that no control covers.
class Hands {
public:
    Hands(Driver& driver, int fingerCount) : driver(driver), fingerCount(fingerCount) {
        ForEachFinger(SyntheticInput::FingerDown);
    }
    ~Hands() { ForEachFinger(SyntheticInput::FingerUp); }

    void Stir(int frames) {
        for (int i = 0; i < frames; ++i) ForEachFinger(SyntheticInput::FingerMove);
    }

private:
    void ForEachFinger(void (*act)(int64_t, Vec2)) {
        ++frame;
        for (int finger = 0; finger < fingerCount; ++finger) {
            // A turn takes about ten and a half steps, and neighbouring fingers are one radian
            // apart, so they do not move in unison.
            const float angle = 0.6f * float(frame) + float(finger);
            // The centres form three columns: finger 20 circles (370, 680). With the radius of
            // 120, 21 fingers stay within 50 to 490 in x and 280 to 800 in y.
            act(finger,
                Vec2(170 + finger % 3 * 100, 400 + finger * 14) + 120.0f * Vec2(std::cos(angle), std::sin(angle)));
        }
        driver.Frames();
    }

    // Has to outlive the hands, because their destructor still runs the app to lift the fingers.
    Driver& driver;
    int fingerCount;
    int frame = 0;
};

/// Shows the first slime with whatever `change` adds to it, and measures it under 21 fingers.
void MeasureBusySlime(const std::string& what, double limit,
                      const std::function<void(TriggerInGameSettings3D&)>& change) {
    const auto driver = Bench::StartApp();
    Bench::Do(*driver, "play pink_slime");
    driver->SetFillsScreen(false);
    TriggerSettings toy = *Resources::Load<TriggerSettings>("pink_slime");
    // Both the toy and its slime are copied, so the change is not made to the loaded asset.
    const auto slime = std::make_shared<TriggerInGameSettings3D>(*toy.InGameSettingsAs<TriggerInGameSettings3D>());
    // Runs once the app is up, so it can look things up through Services.
    change(*slime);
    toy.inGameSettings = slime;
    Services().Get<TriggerLoader>().SetNewTrigger(toy, true);
    driver->Wait(4);

    Hands hands(*driver, 21);
    hands.Stir(150);  // Until the first-touch hint has left.
    std::vector<double> times;
    double allocations = 0;
    for (int run = 0; run < Bench::Repeats(41); ++run) {
        driver->TakeStats();
        hands.Stir(6);  // Five physics steps.
        const Driver::Stats stats = driver->TakeStats();
        times.push_back(stats.updateMs);
        // The worst run counts here, not the median, so a single allocating run is a miss.
        allocations = std::max(allocations, stats.allocations);
    }
    const std::string target = "Frame with 21 fingers, sound and " + what;
    Bench::AtMost(target, Bench::Median(times) / PlainPushesMs(), limit, "x the plain pushes");
    Bench::AtMost(target + ": allocations", allocations, 0, "a frame");
}

void DrawToy() {
    for (Camera* camera : Camera::All()) {
        // Leaves out the cameras from the interface's depth upwards, so that only the toy is
        // timed.
        if (camera->depth < Theme::GUI_CAMERA_DEPTH) camera->Render();
    }
    Graphics::Finish();
}

const Bench::Case pushes("slime-pushes", [] {
    using enum SpringField::Instructions;
    const double plain = PlainPushesMs();
    SpringField field(MeshCreator().CreateMesh()->vertices);
    const auto speedUp = [&, pushes = BusyFramePushes()](SpringField::Instructions instructions) {
        // A quotient of times: 8 ms plainly and 2 ms here give 4.
        return plain / Bench::MedianMs([&] { field.Apply(pushes, 1, instructions); });
    };
    Bench::AtLeast("68 pushes on any processor", speedUp(Baseline), 4, "x as fast as plain");
    if (SpringField::BestInstructions() == Avx2)
        Bench::AtLeast("68 pushes with AVX2", speedUp(Avx2), 8, "x as fast as plain");
});

const Bench::Case decorated("slime-decorated", [] {
    MeasureBusySlime("300 decorations", 3, [](TriggerInGameSettings3D& slime) {
        slime.backgroundMaterial = Resources::Load<Material>("user_backdrop");
        const auto& presets = Services().Get<DecorationManager>();
        // The step reads the id that the body has just added, so the list is never empty there.
        // The sum may pass 300 by less than one preset: with 40 pieces each, it stops at 320 after
        // eight.
        for (int pieces = 0; pieces < 300; pieces += presets.GetPresetById(slime.decorationPresetIds.back())->count) {
            slime.decorationPresetIds.push_back(slime.decorationPresetIds.size() % 2 ? "stars" : "beads");
        }
    });
});

const Bench::Case balls("slime-balls", [] {
    MeasureBusySlime("40 balls", 6, [](TriggerInGameSettings3D& slime) {
        // A reference, so the shared settings themselves change, and they do so before the toy is
        // loaded.
        auto& kind = Services().Get<BallSettings>().containers.back();
        kind.preset.countObjects = 40;
        slime.physicsObjectPresetIds = {kind.id};
    });
});

const Bench::Case drawing("toys-drawing", [] {
    const auto driver = Bench::StartApp();
    Bench::Do(*driver, "play pink_slime");
    auto toys = Services().Get<DataCommutator>().TriggerSettingsDTOs();
    toys.resize(Bench::Repeats(int(toys.size())));
    const auto underTwoFingers = [&](const std::string& id, const std::function<void()>& measure) {
        driver->SetFillsScreen(false);
        Bench::Do(*driver, "play " + id);
        driver->Wait(2);
        // Lifted when the lambda returns, so the measuring happens with the fingers down and the
        // next toy starts without them.
        Hands hands(*driver, 2);
        hands.Stir(10);
        driver->SetFillsScreen(true);
        measure();
    };

    // A quick look at every toy finds the one that is worth measuring with care.
    std::pair<double, std::string> slowest, busiest;
    for (const auto& toy : toys) {
        underTwoFingers(toy.Id, [&] {
            // Calls are counted around the first drawing alone; the repeats below would multiply
            // them.
            const uint64_t calls = Graphics::DrawCallCount();
            double best = Bench::Ms(DrawToy);
            busiest = std::max(busiest, {Graphics::DrawCallCount() - calls, toy.Id});
            // Interruptions add time, so the shortest run comes closest to the true cost.
            for (int run = 0; run < Bench::Repeats(12); ++run) best = std::min(best, Bench::Ms(DrawToy));
            slowest = std::max(slowest, {best, toy.Id});
        });
    }
    Bench::AtMost("Draw calls of the busiest toy, " + busiest.second, busiest.first, 30, "calls");
    underTwoFingers(slowest.second, [&] {
        const double quads = Bench::MedianMs(DrawToy) / Bench::FullScreenQuadMs();
        Bench::AtMost("Drawing the slowest toy, " + slowest.second, quads, 8, "x a full-screen quad");
    });
});

const Bench::Case tablet("toys-tablet", [] {
    constexpr glm::ivec2 TABLET{1536, 2048};
    const auto driver = Bench::StartApp({.size = TABLET});
    Bench::Do(*driver, "play pink_slime");
    auto toys = Services().Get<DataCommutator>().TriggerSettingsDTOs();
    toys.resize(Bench::Repeats(int(toys.size())));
    // A whole frame, with two fingers on the toy: what a person at a tablet waits for.
    std::pair<double, std::string> slowest, slowestSlime;
    for (const auto& toy : toys) {
        Bench::Do(*driver, "play " + toy.Id);
        driver->Wait(2);
        Hands hands(*driver, 2);
        hands.Stir(10);
        std::vector<double> times;
        for (int run = 0; run < Bench::Repeats(15); ++run) {
            driver->TakeStats();
            hands.Stir(1);
            const Driver::Stats stats = driver->TakeStats();
            times.push_back(stats.updateMs + stats.drawMs);
        }
        const std::pair<double, std::string> frame{Bench::Median(times), toy.Id};
        slowest = std::max(slowest, frame);
        if (toy.Category == TriggerCategory::Slime) slowestSlime = std::max(slowestSlime, frame);
    }
    const std::string size = fmt::format(" at {}x{}, ", TABLET.x, TABLET.y);
    // 45 frames a second allow 22.2 ms for a frame, and the 60 asked of slimes 16.7 ms.
    Bench::AtLeast("The slowest toy" + size + slowest.second, 1000 / slowest.first, 45, "frames a second");
    Bench::AtLeast("The slowest slime" + size + slowestSlime.second, 1000 / slowestSlime.first, 60, "frames a second");
});

}  // namespace
