#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes every call that a component gets. Nothing is freed between two `DestroyDoomed`, so plain pointers are safe.
class ComponentLoop {
public:
    static void Added(Component& component);
    static void BeginBuild();
    /// Gives the components that were waiting when this ends the outermost build.
    static std::vector<Component*> EndBuild();
    static void Inject(std::span<Component* const> components);

    /// Makes the calls that a change of activity asks for.
    static void Refresh(Component& component);
    static void Refresh(std::span<Component* const> components);

    static void StartNew();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void DestroyDoomed();
    /// Makes the last calls of a whole subtree.
    static void Retire(SceneObject& object);
    static void Forget(Component& component);

private:
    static void Wake(Component& component);
    static void Retire(std::span<Component* const> components);
    static void CallStarted(void (Component::*call)());
};

}  // namespace Engine
