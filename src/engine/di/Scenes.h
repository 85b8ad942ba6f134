#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/di/Container.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// A scene is a tree and a container inside the app's. It is made in this order: its builder runs; the eager bindings
/// are built; the tree's components are injected; the services are initialised; the components wake.
namespace Scenes {

/// Runs the scene's installers on the container and builds its objects under the root.
using Builder = std::function<void(SceneObject& root, Container& container)>;

/// Makes the app-wide context, which outlives every scene.
void OpenApp(const Builder& builder);

void Register(std::string name, Builder builder);
bool IsRegistered(const std::string& name);
/// In alphabetical order.
std::vector<std::string> RegisteredNames();

/// Takes effect at the end of the frame; of several single loads in a frame, the last. False for an unknown name.
bool Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single, Callback<> loaded = {});
/// Removes an added scene at the end of the frame.
void Unload(const std::string& name);
/// Whether the present scene is to be replaced at the end of this frame.
bool IsChanging();

/// Empty before the first scene.
const std::string& ActiveName();
/// The active scene's root, or the app's before the first scene.
SceneObject& ActiveRoot();
SceneObject& AppRoot();
/// The app's root, then each scene's.
std::vector<SceneObject*> Roots();

inline void KeepAcrossScenes(SceneObject& object) {
    object.SetParent(AppRoot());
}

/// For the frame loop.
void Tick();
void ApplyChanges();
void CloseAll();

}  // namespace Scenes
}  // namespace Engine
