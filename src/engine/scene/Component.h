#pragma once

#include <cstdint>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace Engine {

class Container;
class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. `Object()` is not yet set in the constructor.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// The routine ends when this component dies or its object is switched off. Nothing starts on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { Routines::StopAll(this); }

    /// Of a component beside a camera: mixes into `print` all that its `OnPostRender` would draw, or tells that this
    /// cannot be known without drawing. Main thread.
    virtual bool AddPostRenderPrint(uint64_t& print) const {
        (void)print;
        return false;
    }

protected:
    /// Takes services from the scene's container: once, before anything else, whether or not the object is active.
    virtual void Inject(Container&) {}
    /// Once, when the object is first active. Objects made or switched on together all wake before any is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component is enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// After a camera on the same object has drawn, with its target still bound.
    virtual void OnPostRender() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Everything that is destroyed with it is still there.
    virtual void OnDestroy() {}

private:
    friend class Camera;
    friend class ComponentLoop;
    friend class SceneObject;

    SceneObject* object = nullptr;
    int loopSlot = -1;
    bool enabled = true;
    bool injected = false;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace Engine
