/*
 * Works out where an object is in the world from the local values up the tree. A setter marks the
 * cached matrices stale from here down, and `LocalToWorld` rebuilds them when next asked; rotation
 * and scale are multiplied out on each call.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace Engine {

Transform* Transform::Parent() const {
    return object.Parent() ? &object.Parent()->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) == position) return;
    Invalidate();
    OnMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) == rotation) return;
    Invalidate();
    OnMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) == scale) return;
    Invalidate();
    OnMoved();
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only if the quaternion is of unit length.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (stale) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                         Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
        const Transform* parent = Parent();
        // The parent is brought up to date first, so a fresh matrix never hangs below a stale one.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        stale = false;
    }
    return localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order: unrotated, at x = 1 with scale 2, a point
    // at 5 in the parent becomes (5 - 1) / 2 = 2.
    Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

void Transform::Invalidate() {
    // Descendants of a stale transform are stale already.
    if (std::exchange(stale, true)) return;
    for (const auto& child : object.Children()) child->GetTransform().Invalidate();
}

}  // namespace Engine
