/*
 * Decides which components run, and calls them in the order in which they were enabled. New ones
 * wait for the outermost `BuildScope` to end, are injected, woken and enabled, and get their
 * `Start` from `StartNew` before `CallStarted` reaches them. `Doom` only notes what is to go, and
 * `DestroyDoomed` carries it out. The lists are shared by all scenes and have no lock.
 */
#include "engine/scene/detail/ComponentLoop.h"

#include "engine/scene/Template.h"

namespace Engine {
namespace {

int buildDepth = 0;
std::vector<Component*> waitingForBuild;
std::vector<Component*> enabledInOrder;  ///< Null where a component left during this frame.
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

BuildScope::BuildScope() {
    ComponentLoop::BeginBuild();
}

// The depth is back to 0 before any component is called, so one that is added from an `Inject` or
// `Awake` here is handled at once in a scope of its own.
BuildScope::~BuildScope() {
    const auto built = ComponentLoop::EndBuild();
    ComponentLoop::Inject(built);
    ComponentLoop::Refresh(built);
}

void ComponentLoop::Added(Component& component) {
    const BuildScope scope;
    waitingForBuild.push_back(&component);
}

void ComponentLoop::BeginBuild() {
    ++buildDepth;
}

std::vector<Component*> ComponentLoop::EndBuild() {
    return --buildDepth == 0 ? std::exchange(waitingForBuild, {}) : std::vector<Component*>();
}

void ComponentLoop::Inject(std::span<Component* const> components) {
    for (Component* component : components) component->Inject(component->object->Context());
    // Set only after the whole batch is injected, so that a `Refresh` set off by an `Inject` wakes
    // none of it early.
    for (Component* component : components) component->injected = true;
}

void ComponentLoop::Wake(Component& component) {
    if (component.awake || !component.injected || component.destroyed || !component.object->activeInHierarchy) return;
    // Set before the call, as `Awake` may come back here through `SetEnabled`.
    component.awake = true;
    component.Awake();
}

void ComponentLoop::Refresh(Component& component) {
    Wake(component);
    const bool shouldRun =
        component.awake && component.enabled && !component.destroyed && component.object->activeInHierarchy;
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        component.loopSlot = int(enabledInOrder.size());
        enabledInOrder.push_back(&component);
        component.OnEnable();
    } else {
        Forget(component);
        component.OnDisable();
    }
}

void ComponentLoop::Refresh(std::span<Component* const> components) {
    for (Component* component : components) Wake(*component);
    for (Component* component : components) Refresh(*component);
}

void ComponentLoop::Forget(Component& component) {
    // The slot is emptied, not erased: a loop may be under way, and the other components' slots
    // must stay right.
    if (component.loopSlot >= 0) enabledInOrder[std::exchange(component.loopSlot, -1)] = nullptr;
}

void ComponentLoop::StartNew() {
    // The list is packed only here, and each slot number must then follow its component.
    std::erase(enabledInOrder, nullptr);
    for (size_t i = 0; i < enabledInOrder.size(); ++i) enabledInOrder[i]->loopSlot = int(i);

    // The list grows under this loop, so what a `Start` makes is started in the same frame.
    for (size_t i = 0; i < enabledInOrder.size(); ++i) {
        Component* component = enabledInOrder[i];
        if (component && !std::exchange(component->started, true)) component->Start();
    }
}

void ComponentLoop::CallStarted(void (Component::*call)()) {
    // The count is fixed at the outset. With 5 in the list, one that switches itself off and on
    // again moves to slot 5 and is not called twice in this pass.
    for (size_t i = 0, count = enabledInOrder.size(); i < count; ++i) {
        Component* component = enabledInOrder[i];
        if (component && component->started) (component->*call)();
    }
}

void ComponentLoop::FixedUpdate() {
    CallStarted(&Component::FixedUpdate);
}

void ComponentLoop::Update() {
    CallStarted(&Component::Update);
}

void ComponentLoop::LateUpdate() {
    CallStarted(&Component::LateUpdate);
}

void ComponentLoop::Doom(SceneObject& object) {
    doomedObjects.emplace_back(object);
}

void ComponentLoop::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void ComponentLoop::DestroyDoomed() {
    // Last calls may doom more. They add to fresh lists, since the old ones were taken out, and
    // another round deals with them.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& doomed : std::exchange(doomedComponents, {})) {
            Component* const component = doomed.Get();
            if (!component) continue;
            Retire({&component, 1});
            std::erase_if(component->object->components, [component](const auto& c) { return c.get() == component; });
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            // A root has no parent to leave and is passed over.
            if (!object || !object->parent) continue;
            Retire(*object);
            // The returned owner is dropped, which destroys the subtree on the spot.
            object->LeaveParent();
        }
    }
}

void ComponentLoop::Retire(SceneObject& object) {
    // A last call may add to the subtree, and what it adds is owed its own.
    while (true) {
        auto components = object.ComponentsBelow();
        // Leaves out those that had their last calls in an earlier round, which is also what ends
        // the loop.
        std::erase_if(components, [](const Component* component) { return component->destroyed; });
        if (components.empty()) return;
        Retire(components);
    }
}

void ComponentLoop::Retire(std::span<Component* const> components) {
    for (Component* component : components) {
        // With all of them marked first, `Refresh` can only switch them off, and each `OnDisable`
        // comes before the first `OnDestroy`.
        component->destroyed = true;
        component->StopAllRoutines();
    }
    Refresh(components);
    for (Component* component : components) {
        if (component->awake) component->OnDestroy();
    }
}

}  // namespace Engine
