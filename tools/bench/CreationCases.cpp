/*
 * Times the saving of a new slime into a profile that already holds 200, and checks the median of
 * the repeats.
 */
#include <filesystem>

#include "app/state/GameConstants.h"
#include "bench/Bench.h"
#include "content/profile/PlayerProfileController.h"
#include "creation/SlimeCreationController.h"
#include "engine/di/Scenes.h"

using namespace Velmora::Scripts;

namespace {

const Bench::Case saving("creation-save", [] {
    constexpr size_t SLIMES = 200;
    // In memory where that can be had, which leaves out the waits for the disk.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    const auto driver = Bench::StartApp({.scene = GameConstants::SLIME_CREATION_SCENE});
    driver->Wait(1);
    Engine::Container& services = Engine::Scenes::ActiveRoot().Context();
    auto& creation = services.Get<SlimeCreation::SlimeCreationController>();
    creation.AddDecoration({"stars", "hearts", "beads"});
    creation.ClearTriggerName();
    // This untimed save checks that saving works at all, and gives the list a real entry to copy
    // from.
    if (!creation.SaveNewTrigger()) std::abort();

    auto& slimes = services.Get<PlayerProfile::PlayerProfileController>().GetCreativeTriggersList();
    std::vector<double> times(Bench::Repeats(21));
    for (double& time : times) {
        // Brings the list back to 200 outside the timing: the first round fills it with copies of
        // the first slime, and later ones cut off what the save before them added.
        slimes.resize(SLIMES, slimes.front());
        time = Bench::Ms([&] { (void)creation.SaveNewTrigger(); });
    }
    Bench::AtMost("Saving a slime into a profile of 200", Bench::Median(times), 16, "ms");
});

}  // namespace
