#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// How an object and everything below it is drawn, without moving it or changing what can be touched.
struct Appearance {
    float alpha = 1;
    float scale = 1;
};

/// A component on a rectangle. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const { return static_cast<RectTransform&>(GetTransform()); }

    /// The rectangle's size or pivot has changed.
    virtual void OnRectChanged() {}
    virtual Appearance GetAppearance() const { return {}; }

    /// The length that its content asks for. Widths are settled before any height is asked for.
    virtual float PreferredSize(int /*axis*/) { return 0; }
    /// Its turn in a layout pass, which goes from parents to children, horizontally and then vertically.
    virtual void SetLayout(int /*axis*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Calls `visit` with each active and enabled component of the object that is a `T`.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (T* match = dynamic_cast<T*>(&component)) visit(*match);
    }
}

/// The first of them, or null.
template <class T>
T* FindRunning(const SceneObject& object) {
    T* first = nullptr;
    ForEachRunning<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

}  // namespace Engine
