/*
 * Builds two scenes that lead to each other: one with buttons for loading and releasing bundled
 * content, the other with a way back. The first prepares a TessavosExample with its bundle list,
 * the parent for loaded objects and the function that makes them.
 */
#include "scenes/demo/BundleScenes.h"

#include <nlohmann/json.hpp>

#include "scenes/demo/BundleExample.h"
#include "scenes/demo/DemoPage.h"

using namespace Engine;
using namespace Theme;
using namespace Tessavo::Example;

namespace Velmora {
namespace {

// The names must match OBJECT_BUNDLE and TestScena::BUNDLE, which the loads ask for.
constexpr const char* BUNDLE_LIST = R"({"AllBundlesInfoList": [
    {"BundleName": "example", "Version": 1, "IsLocal": true},
    {"BundleName": "test", "Version": 1, "IsLocal": true}
]})";

// A description without a "term" gives the button an empty one. The button carries its own
// ExamplePrefab, so a tap destroys that button alone, while each successful load adds another.
ExamplePrefab& LoadedButton(SceneObject& parent, const JsonAsset& description) {
    auto button = TextButton(parent, "LoadedButton", description.value->value("term", ""));
    auto& prefab = button.Add<ExamplePrefab>();
    button->onClick.Add(&prefab, &ExamplePrefab::Remove);
    return prefab;
}

}  // namespace

void BuildBundlesScene(SceneObject& root, Container&) {
    auto page = DemoPage(GuiCanvas(root), "Demo/bundles");
    auto& example = page.Add<TessavosExample>();
    example.config = std::make_shared<TextAsset>("bundlesConfig", BUNDLE_LIST);
    example.root = page;
    example.prefab = LoadedButton;
    DemoButton(page, "LoadObjectButton", "Demo/load_object", example, &TessavosExample::LoadObject);
    DemoButton(page, "ForgetObjectButton", "Demo/forget_object", example, &TessavosExample::ForgetObject);
    DemoButton(page, "CloseBundleButton", "Demo/close_bundle", example, &TessavosExample::CloseBundle);
    DemoButton(page, "LoadSceneButton", "Demo/load_scene", example, &TessavosExample::LoadScene);
}

void BuildBundledScene(SceneObject& root, Container&) {
    auto page = DemoPage(GuiCanvas(root), "Demo/bundled_scene");
    auto& scene = page.Add<TestScena>();
    scene.sceneName = BUNDLES_SCENE;
    DemoButton(page, "BackButton", "Demo/back", scene, &TestScena::GoBack);
}

}  // namespace Velmora
