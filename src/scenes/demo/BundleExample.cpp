/*
 * Loads an object or a scene from bundles: Inject fetches the manager, Start hands it the bundle
 * list, and the button methods work through it. The builder must set config, root and prefab
 * first.
 */
#include "scenes/demo/BundleExample.h"

#include "content/config/ServerConfigFilesAdapter.h"
#include "engine/core/Log.h"

namespace Tessavo::Example {

using BundlesSystem::BundlesManager;

void TessavosExample::LoadObject() {
    const auto place = [this](std::shared_ptr<Engine::JsonAsset> description) {
        // The scope has to live until prefab returns, so that the whole object is built inside it;
        // a null description builds nothing.
        const Engine::BuildScope scope;
        if (description) prefab(*root, *description);
    };
    bundlesManager->LoadObjectFromPath<Engine::JsonAsset>(OBJECT_NAME, OBJECT_BUNDLE, {this, place});
}

void TessavosExample::LoadScene() {
    const auto fail = [](const std::string& message) { Engine::Log::Error("LoadSceneFromBundle fail: {}", message); };
    bundlesManager->LoadSceneFromBundle(TestScena::BUNDLE, {}, Engine::LoadSceneMode::Single, {this, fail});
}

void TessavosExample::Inject(Engine::Container& container) {
    bundlesManager = &container.Get<BundlesManager>();
}

void TessavosExample::Start() {
    using ApplicationUtils::ServerConfigFilesAdapter;
    bundlesManager->Initialize(ServerConfigFilesAdapter::LoadFromJSON<BundlesSystem::BundlesConfig>(config->bytes));
}

void TestScena::GoBack() {
    // The bundle is released by the name it was loaded with, before the other scene is asked for.
    Object().Context().Get<BundlesManager>().UnloadScene(BUNDLE);
    Engine::Scenes::Load(sceneName);
}

}  // namespace Tessavo::Example
