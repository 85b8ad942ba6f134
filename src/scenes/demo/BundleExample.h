#pragma once

#include "content/bundles/BundlesManager.h"
#include "engine/assets/TextAsset.h"

/// Shows how objects and scenes are loaded from bundles.
namespace Tessavo::Example {

/// Stands for a copy of the loaded object, which a tap removes.
class ExamplePrefab final : public Engine::Component {
public:
    void Remove() { Engine::Destroy(Object()); }
};

class TessavosExample final : public Engine::Component {
public:
    /// A bundle list.
    std::shared_ptr<Engine::TextAsset> config;
    Engine::Ref<Engine::SceneObject> root;
    /// Builds the object that a loaded description stands for.
    std::function<ExamplePrefab&(Engine::SceneObject& parent, const Engine::JsonAsset& description)> prefab;

    void LoadObject();
    void LoadScene();
    void CloseBundle() { bundlesManager->UnloadBundle(OBJECT_BUNDLE); }
    void ForgetObject() { bundlesManager->UnloadUnUsed(OBJECT_BUNDLE, OBJECT_NAME); }

private:
    static constexpr const char* OBJECT_BUNDLE = "example";
    static constexpr const char* OBJECT_NAME = "Button";

    void Inject(Engine::Container& container) override;
    void Start() override;

    BundlesSystem::BundlesManager* bundlesManager = nullptr;
};

/// Runs the scene that came from a bundle.
class TestScena final : public Engine::Component {
public:
    static constexpr const char* BUNDLE = "test";

    std::string sceneName;  ///< Where the back button leads.

    void GoBack();
};

}  // namespace Tessavo::Example
