/*
 * Holds the open contexts in one list where place carries meaning: the app at 0, the active scene
 * at 1, added scenes after it. Load and Unload just queue names; ApplyChanges carries them out
 * later, unloads first, so a service can ask for another scene from its Tick without the list
 * changing under the loop. OpenApp comes before the rest, since later containers take the app's as
 * their parent.
 */
#include "engine/di/Scenes.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/detail/ComponentLoop.h"

namespace Engine::Scenes {
namespace {

struct Scene {
    std::unique_ptr<SceneObject> root;
    std::unique_ptr<Container> container;
};

struct Request {
    std::string name;
    LoadSceneMode mode;
    Callback<> loaded;
};

std::vector<Scene> open;  ///< The app's context first, then the active scene, then the added ones.
std::map<std::string, Builder> builders;
std::vector<Request> loads;
std::vector<std::string> unloads;

bool IsSingle(const Request& request) {
    return request.mode == LoadSceneMode::Single;
}

void Open(const std::string& name, const Builder& builder) {
    Container* parent = open.empty() ? nullptr : open.front().container.get();
    SceneObject& root = *open.emplace_back(std::make_unique<SceneObject>(name)).root;
    // Both references reach heap objects, so they stay good even if the list moves its entries.
    Container& container = *(open.back().container = std::make_unique<Container>(root, parent));

    ComponentLoop::BeginBuild();
    builder(root, container);
    const auto components = ComponentLoop::EndBuild();
    container.BuildEager();
    ComponentLoop::Inject(components);
    container.Initialize();
    ComponentLoop::Refresh(components);
}

void Close(size_t index) {
    ComponentLoop::Retire(*open[index].root);
    open[index].container->Dispose();
    ComponentLoop::Retire(*open[index].root);
    Scene closed = std::move(open[index]);
    open.erase(open.begin() + index);
    // Left to the destructor, the members would go in reverse order, container first, so the root
    // is reset by hand.
    closed.root.reset();  // Components may use services to the last.
}

}  // namespace

void OpenApp(const Builder& builder) {
    Open("App", builder);
}

void Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool IsRegistered(const std::string& name) {
    return builders.contains(name);
}

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

bool Load(const std::string& name, LoadSceneMode mode, Callback<> loaded) {
    if (!IsRegistered(name)) {
        Log::Error("There is no scene named {}", name);
        return false;
    }
    // Additive requests stay queued: A single, B additive, C single leaves B and C, and C then
    // closes B again.
    if (mode == LoadSceneMode::Single) std::erase_if(loads, IsSingle);
    loads.push_back({name, mode, std::move(loaded)});
    return true;
}

void Unload(const std::string& name) {
    unloads.push_back(name);
}

bool IsChanging() {
    return std::ranges::any_of(loads, IsSingle);
}

const std::string& ActiveName() {
    static const std::string none;
    return open.size() > 1 ? open[1].root->name : none;
}

SceneObject& ActiveRoot() {
    return *open[open.size() > 1 ? 1 : 0].root;
}

SceneObject& AppRoot() {
    return *open.front().root;
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const Scene& scene : open) roots.push_back(scene.root.get());
    return roots;
}

void Tick() {
    for (const Scene& scene : open) scene.container->Tick();
}

void ApplyChanges() {
    for (const std::string& name : std::exchange(unloads, {})) {
        // With four entries this visits 3 and then 2, so the app and the active scene are out of
        // reach, and a removal shifts only entries already seen.
        for (size_t i = open.size(); i-- > 2;) {
            if (open[i].root->name == name) Close(i);
        }
    }
    // The queue is swapped out first, so a Load made by a builder or by `loaded` waits for the
    // next call.
    for (const Request& request : std::exchange(loads, {})) {
        while (IsSingle(request) && open.size() > 1) Close(open.size() - 1);
        Open(request.name, builders.at(request.name));
        request.loaded();
    }
}

void CloseAll() {
    while (!open.empty()) Close(open.size() - 1);
    builders.clear();
    loads.clear();
    unloads.clear();
}

}  // namespace Engine::Scenes
