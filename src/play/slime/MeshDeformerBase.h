#pragma once

#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "play/slime/MeshCreator.h"

namespace Engine {
class Camera;
}

/// A grid that is shown by the mesh renderer of its object and seen through one camera. Positions are local.
class MeshDeformerBase : public Engine::Component {
public:
    /// With the simulated vertices and the normals of the mesh as it is drawn.
    Engine::Callback<std::span<const Engine::Vec3>, std::span<const Engine::Vec3>> OnUpdateVerteciesPositions;

    bool IsInit() const { return deformingMesh != nullptr; }
    const std::vector<Engine::Vec3>& GetBaseVertices() const { return originalVertices; }
    MeshDeformerBounds GetMeshDeformerBounds() const { return meshCreator.GetMeshBounds(); }
    Engine::Vec3 GetSlimeCenter() const { return GetMeshDeformerBounds().GetMeshCenter(); }

protected:
    void GenerateMesh(const MeshCreator& grid);

    MeshCreator meshCreator;
    std::shared_ptr<Engine::Mesh> deformingMesh;
    std::vector<Engine::Vec3> originalVertices;
    Engine::Ref<Engine::Camera> slimeCamera;
};
