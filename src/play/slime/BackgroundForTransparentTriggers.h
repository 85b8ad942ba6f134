/*
 * Passes a material on to the mesh renderer that sits on the same object.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

/// The plane behind a see-through slime.
class BackgroundForTransparentTriggers final : public Engine::Component {
public:
    // A null material leaves the present one in place.
    void SetupBackgroundMaterial(const std::shared_ptr<Engine::Material>& material) const {
        if (material) GetMeshRenderer().material = material;
    }
    Engine::MeshRenderer& GetMeshRenderer() const { return *Object().Get<Engine::MeshRenderer>(); }
};
