/*
 * Places decoration pieces on a slime and passes surface changes on to them. Each piece gets a
 * random point on the bottom plane of the deformer's bounds and is tied to the rest vertex nearest
 * to it. Init must come before UpdateDecoration, since placing needs the stored deformer.
 */
#include "play/decoration/PieceDecorator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "play/slime/MeshDeformer.h"

using namespace Engine;

namespace Velmora::Scripts::Decoration {
namespace {

/// Far more than creation allows. A damaged profile may list a preset any number of times.
constexpr size_t MAX_PIECES = 2000;

}  // namespace

void PieceDecorator::Init(MeshDeformer& deformer, const Presets& presets) {
    meshDeformer = deformer;
    deformer.OnUpdateVerteciesPositions = {this, &PieceDecorator::FollowSurface};
    DeleteAllDecoration();
    UpdateDecoration(presets);
}

void PieceDecorator::UpdateDecoration(const Presets& presets) {
    for (const auto* preset : presets) {
        // The limit covers all presets together, along with the pieces already there.
        for (int i = 0; preset && i < preset->count && allDecorations.size() < MAX_PIECES; ++i) PlacePiece(*preset);
    }
    // New pieces hold only an offset so far. UpdatePosition is what places them, so the deformer
    // is made to report its vertices now.
    meshDeformer->RaiseUpdateVerticesEvent();
}

void PieceDecorator::DeleteAllDecoration() {
    // The list is emptied first, so it never holds a destroyed piece.
    for (const auto& piece : std::exchange(allDecorations, {})) Destroy(piece->Object());
}

size_t PieceDecorator::FindNearVertex(Vec3 position) const {
    const auto& vertices = meshDeformer->GetBaseVertices();
    // The squared distance has the same minimum and needs no square root.
    const auto distanceSquared = [position](Vec3 vertex) { return glm::dot(vertex - position, vertex - position); };
    return std::ranges::min_element(vertices, {}, distanceSquared) - vertices.begin();
}

void PieceDecorator::PlacePiece(const Settings::PrefabsPresetBase& preset) {
    const auto [low, high] = meshDeformer->GetMeshDeformerBounds();
    const Vec3 point{Random::Range(low.x, high.x), low.y, Random::Range(low.z, high.z)};
    const size_t vertex = FindNearVertex(point);
    const auto* prefab = preset.GetPrefab();
    // A preset with no kinds adds nothing.
    if (!prefab) return;
    SingleDecorationBase& piece = Instantiate(prefab->decorationPrefab, Object());
    piece.Init(*prefab, preset, point, meshDeformer->GetBaseVertices()[vertex], vertex);
    allDecorations.emplace_back(piece);
}

void PieceDecorator::FollowSurface(SingleDecorationBase::Points displacedVertices,
                                   SingleDecorationBase::Points normals) {
    for (const auto& piece : allDecorations) piece->UpdatePosition(displacedVertices, normals);
}

}  // namespace Velmora::Scripts::Decoration
