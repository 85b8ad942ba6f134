/*
 * Keeps the tree of objects, in which a parent owns its children and `parent` is a plain pointer
 * back. An object changes place through `LeaveParent` and `Adopt`, which tell the transforms
 * concerned. Activity spreads from parent to child, and `ComponentLoop` then turns the changed
 * flags into calls on the components.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/detail/ComponentLoop.h"

namespace Engine {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const auto& child : object.Children()) CollectComponents(*child, found);
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)), transform(std::make_unique<Transform>(*this)) {}

SceneObject::~SceneObject() {
    // Descendants go first, while this object's transform and components still exist.
    children.clear();
    // Empties the loop's slots, which would otherwise point at dead components. No `OnDisable` or
    // `OnDestroy` comes from here.
    for (const auto& component : components) ComponentLoop::Forget(*component);
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldPlace) {
    // Read before the move, since both depend on the parent. The scale is not kept.
    const Vec3 position = transform->Position();
    const Quat rotation = transform->Rotation();
    newParent.Adopt(LeaveParent());
    if (!keepWorldPlace) return;
    transform->SetPosition(position);
    transform->SetRotation(rotation);
}

// Needs a parent, so a root must not be asked.
int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get) -
               parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    // The siblings in between shift by one and keep their order: in A B C D, A sent to 2 gives B C
    // A D, and D sent to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent->transform->OnChildrenChanged();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) == active) return;
    if (parent) parent->transform->OnChildrenChanged();
    UpdateActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.transform->Invalidate();
    adopted.transform->OnParentChanged();
    transform->OnChildrenChanged();
    // Comes last, as the new parent may be inactive where the old one was not.
    adopted.UpdateActivity();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto slot = parent->children.begin() + SiblingIndex();
    // Ownership passes to the caller; erasing the slot before this move would destroy the object.
    auto self = std::move(*slot);
    parent->children.erase(slot);
    std::exchange(parent, nullptr)->transform->OnChildrenChanged();
    return self;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    ComponentLoop::Added(attached);
    return attached;
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> found;
    CollectComponents(*this, found);
    return found;
}

/// The whole subtree's flags change before any component hears of it.
void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    ComponentLoop::Refresh(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // Everything below depends on this flag alone, so an unchanged one ends the descent. An object
    // switched on under an inactive parent stops here.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Destroy(SceneObject& object) {
    ComponentLoop::Doom(object);
}

void Destroy(Component& component) {
    ComponentLoop::Doom(component);
}

}  // namespace Engine
