/*
 * Hands a component's requests on to its object, to `ComponentLoop` and to `Routines`.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/detail/ComponentLoop.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // `OnEnable` or `OnDisable` runs before this returns, if the outcome changes.
    ComponentLoop::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !object->ActiveInHierarchy()) return {};
    return Routines::Start(this, std::move(routine));
}

}  // namespace Engine
