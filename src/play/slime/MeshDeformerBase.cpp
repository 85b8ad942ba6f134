/*
 * Makes the mesh, keeps its vertices as the rest shape and shares it with the object's renderer.
 */
#include "play/slime/MeshDeformerBase.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

void MeshDeformerBase::GenerateMesh(const MeshCreator& grid) {
    meshCreator = grid;
    deformingMesh = grid.CreateMesh();
    originalVertices = deformingMesh->vertices;
    Object().GetOrAdd<Engine::MeshRenderer>().mesh = deformingMesh;
}
