#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// One bit per layer, 0 to 31.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~0u;
constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

/// A named node of a scene. It owns its transform, its components and its children.
class SceneObject final : public Tracked {
public:
    std::string name;
    int layer = 0;  ///< A new child starts on its parent's.

    /// The root of a tree.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    template <std::derived_from<Transform> T = Transform>
    SceneObject& CreateChild(std::string childName) {
        auto child = std::make_unique<SceneObject>(std::move(childName));
        child->transform = std::make_unique<T>(*child);
        child->layer = layer;
        return Adopt(std::move(child));
    }

    /// While a template is being built the component waits for its end; otherwise it is injected and woken at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Here or in the nearest ancestor.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }

    /// Here and below, in hierarchy order, inactive objects included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* GetInChildren() const {
        const auto found = GetAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The first descendant of that name, depth first.
    SceneObject* Find(std::string_view descendantName) const;

    Transform& GetTransform() const { return *transform; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject* Parent() const { return parent; }

    /// Becomes the last child of `newParent`.
    void SetParent(SceneObject& newParent, bool keepWorldPlace = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// The container of the scene that this object is in.
    Container& Context() const { return context ? *context : parent->Context(); }

private:
    friend class ComponentLoop;
    friend class Container;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow() const;
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    SceneObject* parent = nullptr;
    Container* context = nullptr;  ///< Set on roots only.
    bool activeSelf = true;
    bool activeInHierarchy = true;
    std::unique_ptr<Transform> transform;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

/// Takes effect at the end of the frame; until then everything runs on.
void Destroy(SceneObject& object);
void Destroy(Component& component);

}  // namespace Engine
