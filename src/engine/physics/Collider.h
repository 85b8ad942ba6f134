#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;
class PhysicsBody;

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;  ///< Two that meet bounce by the product of theirs.
};

/// A shape on its object's layer, for rays and bodies to meet. It takes its object's scale when first used.
class Collider : public Component {
public:
    /// The other collider, when an overlap in which either is a trigger ends.
    Event<Collider&> TriggerExited;

    PhysicsMaterial material;
    bool isTrigger = false;  ///< Passes through others, and only notices them.
    bool raysOnly = false;   ///< Bodies ignore it altogether.

    Collider();
    ~Collider() override;

protected:
    std::unique_ptr<PhysicsBody> body;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};
};

/// The triangles of a mesh, solid from both sides. Physics cannot move it.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;

    /// Follows the mesh's vertices to where they are now; its triangles must not have changed.
    void Refit();
};

}  // namespace Engine
