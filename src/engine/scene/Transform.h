#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// Where an object is, relative to its parent. Every object has exactly one.
class Transform : public Tracked {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& Object() const { return object; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales up the tree; exact unless a rotated child has an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis whose scale is zero gives zero.
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    /// The local position, rotation or scale was set to a new value.
    virtual void OnMoved() {}
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    void Invalidate();

    SceneObject& object;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable bool stale = true;  ///< When set, so is every descendant's.
};

}  // namespace Engine
