#include "scenes/App.h"

#include "app/startup/DeploymentSettings.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "platform/storage/UserFolders.h"
#include "scenes/SceneList.h"

namespace Velmora {

using Engine::Failure;

Engine::Result<std::unique_ptr<App>> App::Start(const Options& options, Engine::Runtime::Display display) {
    const std::string assets = Engine::Resources::DefaultFolder();
    std::vector<std::string> overlays;
    if (!options.settingsFile.empty()) overlays.push_back(options.settingsFile);
    if (const auto loaded = DeploymentSettings::Load(assets + "/settings.json", overlays); !loaded) {
        return Failure{loaded.Error()};
    }

    auto app = std::make_unique<App>();
    auto folder =
        DataFolder::Open(options.dataDir.empty() ? Platform::UserFolders::Data() + "/velmora" : options.dataDir);
    if (!folder) return Failure{folder.Error()};
    app->dataFolder = std::move(*folder);

    auto runtime = Engine::Runtime::Create({display, options.size, options.seed, assets});
    if (!runtime) return Failure{runtime.Error()};
    app->runtime = std::move(*runtime);

    RegisterScenes();
    Engine::Scenes::OpenApp([](Engine::SceneObject&, Engine::Container&) {});
    if (!options.scene.empty() && !Engine::Scenes::Load(options.scene))
        return Failure{"No such scene: " + options.scene};
    return app;
}

App::~App() = default;

}  // namespace Velmora
