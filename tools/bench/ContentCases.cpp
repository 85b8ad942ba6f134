/*
 * Measures what a toy adds to the slowest frame while its bundle is downloaded and opened. The
 * case points the app at a test host, loads an empty scene and waits for the start-up downloads to
 * end, so that they do not disturb the figures. It then requests the remote toys one after another
 * and checks the median of their worst frames.
 */
#include "bench/Bench.h"
#include "content/bundles/BundlesManager.h"
#include "content/catalogue/TriggersDataConfig.h"
#include "content/config/ConfigReader.h"
#include "content/download/ContentLoader.h"
#include "content/settings/TriggerSettings.h"
#include "engine/core/Worker.h"
#include "engine/di/Scenes.h"
#include "fixtures/TempFolder.h"
#include "fixtures/TestHost.h"

using namespace Engine;
using namespace Tessavo::BundlesSystem;

namespace {

std::vector<std::string> RemoteToys(Container& services) {
    const auto catalogue =
        services.Get<Tessavo::ApplicationUtils::ConfigReader>().GetConfigFromDefault<TriggersDataConfig>(
            TriggersDataConfig::FILE_NAME);
    std::vector<std::string> ids;
    for (const TriggerSettingsDTO& toy : catalogue->triggerSettings) {
        if (toy.StorageType == StorageType::BundleRemote) ids.push_back(toy.Id);
    }
    return ids;
}

/// The slowest frame from the request for a toy until its settings are in hand. The scene is empty, so all of that
/// frame's work is what the toy adds.
double WorstFrameMs(Driver& driver, Container& services, const std::string& id) {
    auto& bundles = services.Get<BundlesManager>();
    const Tracked request;
    bool isLoaded = false;
    // Subscribed before the request is queued, so that an early success is not missed. The handler
    // ignores which file has arrived, so one toy must be finished before the next is requested.
    ContentLoader::ContentLoadSuccessEvent.Add(&request, [&](const std::string&) {
        // If the settings come back null, the flag stays false and the wait goes on.
        bundles.LoadObjectFromPath<TriggerSettings>(id, id,
                                                    {&request, [&](auto settings) { isLoaded = bool(settings); }});
    });
    services.Get<ContentLoader>().AddToQueueForDownloads(id + BundlesManager::BundleExtension,
                                                         bundles.GetBundleVersionInConfig(id));
    double worst = 0;
    const auto isDone = [&] {
        // The condition also does the measuring: each time it is asked, it takes in the last
        // frame's update cost. Drawing is left out.
        worst = std::max(worst, driver.GetRuntime().LastFrameCost().update);
        return isLoaded;
    };
    // One frame runs before the first check, so that the cost read there is not left over from
    // before the request.
    driver.Frames();
    driver.Until(isDone, id);
    return worst;
}

const Bench::Case download("download", [] {
    // Set ahead of the host, the folder and the app, so that whatever they put in the temporary
    // folder goes there too.
    setenv("TMPDIR", "/dev/shm", 1);  // No waits for the disk.
    const TestHost host(TestHost::CloudFolder());
    const TempFolder folder;
    const auto settings = folder.Write("settings.json", R"({"storage": {"url": ")" + host.Url() + R"("}})");
    const auto driver = Bench::StartApp({.settingsFile = settings});
    Scenes::Register("Empty", [](SceneObject&, Container&) {});
    Scenes::Load("Empty");
    const Tracked starting;
    bool isUpToDate = false;
    ContentLoader::LoadAllContentEvent.Add(&starting, [&] { isUpToDate = true; });
    // The event alone is not enough, as workers may still be busy when it fires and would weigh on
    // the first toy's frames.
    driver->Until([&] { return isUpToDate && !Worker::AnyBusy(); }, "the start-up downloads");

    Container& services = Scenes::AppRoot().Context();
    std::vector<std::string> toys = RemoteToys(services);
    // Cuts the list to 15 toys, or 2 in a brief run, and leaves a shorter one alone.
    toys.resize(std::min(toys.size(), size_t(Bench::Repeats(15))));
    std::vector<double> worstFrames;
    for (const std::string& id : toys) worstFrames.push_back(WorstFrameMs(*driver, services, id));
    Bench::AtMost("Downloading and opening a bundle: added to the worst frame", Bench::Median(worstFrames), 4, "ms");
});

}  // namespace
