/*
 * Starts one run of the app and takes it down again. `App::Start` goes from what needs nothing to
 * what needs the rest: settings, scene names, data folder, runtime, device, app context and
 * finally the first scene. The helpers above it read the options and the loaded settings. A step
 * that can fail returns its `Failure` at once, so the later steps don't run.
 */
#include "scenes/App.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <csignal>

#include "app/debug/LoggError.h"
#include "app/files/AppConstants.h"
#include "app/files/AppFilesManager.h"
#include "app/files/CryptoManager.h"
#include "app/startup/DeploymentSettings.h"
#include "app/state/GameConstants.h"
#include "engine/assets/Resources.h"
#include "engine/di/Scenes.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"
#include "platform/storage/Files.h"
#include "platform/storage/UserFolders.h"
#include "scenes/SceneList.h"
#include "scenes/app/AppContext.h"
#include "services/analytics/AnalyticsTable.h"

namespace Velmora {
namespace {

using namespace Tessavo::ApplicationUtils;
using Engine::Failure;
namespace UserFolders = Platform::UserFolders;

// Gathers up to three layers: the shipped file, which must exist, the file named in the options,
// and the user's own. An isolated run leaves out the user's own, and an empty path then stands for
// it. Warnings are printed before the result is returned, so they appear even when loading fails.
Engine::Result<> LoadSettings(const Options& options) {
    const std::string shipped = AppFilesManager::AssetsPath() + "/settings.json";
    if (!Platform::Files::Exists(shipped))
        return Failure{"The assets are missing from " + AppFilesManager::AssetsPath()};
    std::vector<std::string> overlays;
    if (!options.settingsFile.empty()) overlays.push_back(options.settingsFile);
    const std::string usersOwn = UserFolders::Config() + "/velmora/settings.json";
    const bool hasUsersOwn = !options.isolated && Platform::Files::Exists(usersOwn);
    auto loaded = DeploymentSettings::Load(shipped, overlays, hasUsersOwn ? usersOwn : "");
    // In every build, since the person who edited the file is to hear of it.
    for (const std::string& warning : DeploymentSettings::Warnings()) fmt::print(stderr, "velmora: {}\n", warning);
    return loaded;
}

// A folder given in the options wins as it stands. Otherwise a development run gets a folder of
// its own, so it doesn't mix its data with that of an ordinary run.
std::string DataFolderPath(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    return UserFolders::Data() + (options.dev ? "/velmora-dev" : "/velmora");
}

Platform::DeviceConfig DescribeDevice(const Options& options) {
    // An ordinary run replaces an empty setting with the fallback: an empty `picturesDir` becomes
    // the user's pictures folder. An isolated run ignores the fallback and keeps a setting only if
    // `IsOverlaid` accepts it, so that the user's own folders and scheduler stay out of it.
    const auto setting = [&](const std::string& named, const std::string& usersOwn) {
        if (options.isolated) return DeploymentSettings::IsOverlaid(named) ? named : "";
        return named.empty() ? usersOwn : named;
    };
    const auto& device = DeploymentSettings::Current().device;
    return {.opener = setting(device.opener, ""),
            .scheduler = setting(device.scheduler, Platform::SYSTEMD_SCHEDULER),
            .picturesDir = setting(device.picturesDir, UserFolders::Pictures()),
            .contactsDir = setting(device.contactsDir, UserFolders::Data() + "/contacts"),
            .simState = device.simState,
            .ownFolders = {AppFilesManager::AssetsPath(), AppFilesManager::RootPath()},
            .handOverDir = AppFilesManager::RootPath() + "/Screenshots",
            .contentUrl = StorageUrl(),
            .usesRealNetworkState = !options.isolated};
}

/// A closed connection or a full quota is then a failed call. A handler, since programs that the app starts would
/// inherit an ignored signal.
void SurviveFailedWrites() {
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, [](int) {});
}

}  // namespace

Engine::Result<std::unique_ptr<App>> App::Start(const Options& options, Engine::Runtime::Display display,
                                                const DeviceFitting& fit) {
    AppConstants::SetDevelopmentMode(options.dev);
    Engine::Log::SetEnabled(options.dev);
    LoggError::CollectEarlyErrors();
    SurviveFailedWrites();

    // Must come before `LoadSettings`, which builds the path of the shipped settings from it.
    AppFilesManager::SetAssetsPath(Engine::Resources::DefaultFolder());
    if (const auto loaded = LoadSettings(options); !loaded) return Failure{loaded.Error()};
    if (const auto checked = AnalyticsTable::Check(); !checked) return Failure{checked.Error()};
    CryptoManager::salt = DeploymentSettings::Current().protection.salt;

    // The names must be registered before the check below, or it would refuse every scene. A wrong
    // name thus ends the start before the data folder is opened or the runtime is made.
    RegisterScenes();
    const std::string scene = options.scene.empty() ? GameConstants::PRIVACY_POLICY_SCENE : options.scene;
    if (!Engine::Scenes::IsRegistered(scene)) {
        return Failure{fmt::format("--scene: there is no scene named {}; there are {}", scene,
                                   fmt::join(Engine::Scenes::RegisteredNames(), ", "))};
    }

    // From here on a failed return also runs `~App`, with `runtime` still null and the device not
    // yet connected.
    auto app = std::make_unique<App>();
    auto folder = DataFolder::Open(DataFolderPath(options));
    if (!folder) return Failure{folder.Error()};
    app->dataFolder = std::move(*folder);
    app->device.preferences = app->dataFolder->Preferences();
    app->device.secureStore = app->dataFolder->SecureStore();

    auto runtime = Engine::Runtime::Create({display, options.size, options.seed, AppFilesManager::AssetsPath()});
    if (!runtime) return Failure{runtime.Error()};
    app->runtime = std::move(*runtime);

    app->device.Connect(DescribeDevice(options));
    if (fit) fit(app->device);
    // The captured reference outlives this function: returning `app` moves the pointer, while the
    // `App` and its device stay where they are.
    Engine::Scenes::OpenApp([&device = app->device](Engine::SceneObject& root, Engine::Container& container) {
        InstallAppContext(root, container, device);
    });
    Engine::Scenes::Load(scene);
    return app;
}

// Left to the members' own destruction, the runtime would go only after this body, and so after
// `Disconnect`. The data folder and then the device follow it.
App::~App() {
    runtime.reset();  // Losing focus on the way out schedules the reminders, which the device must then finish.
    device.Disconnect();
}

}  // namespace Velmora
