/*
 * Ties a piece to one slime vertex and moves it as that vertex moves. Init must come before
 * UpdatePosition, because it stores the index and the offset that each update uses. The 2D kind
 * keeps its turn, while the 3D kind also follows the normal.
 */
#include "play/decoration/SingleDecoration.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace Velmora::Scripts::Decoration {
namespace {

constexpr float MIN_DEPTH = 3;
constexpr float MAX_DEPTH = 70;

float RandomAngle() {
    return Random::Range(0.0f, 360.0f);
}

}  // namespace

void SingleDecorationBase::Init(const Prefab& prefab, const Preset& preset, Vec3 startPosition, Vec3 vertexPosition,
                                size_t vertexIndex) {
    connectedVertexIndex = vertexIndex;
    // At rest the vertex cancels out: with start height 0, vertex height 5 and depth 10, the
    // offset is -15 and the piece sits at -10.
    deltaPosition = startPosition - vertexPosition - UP * Random::Range(MIN_DEPTH, MAX_DEPTH);
    Dress(prefab, preset);
    // A deltaScale of 0.2 gives a factor from 0.8 to 1.2.
    const float jitter = Random::Range(1 - preset.deltaScale, 1 + preset.deltaScale);
    anchorTransform->SetLocalScale(anchorTransform->LocalScale() * jitter);
}

void SingleDecoration2D::Dress(const Prefab& prefab, const Preset& preset) {
    preset.SetupPrefabInstance(prefab, *spriteRenderer);
    anchorTransform->SetLocalEulerAngles({90, RandomAngle(), 0});
}

void SingleDecoration2D::UpdatePosition(Points displacedVertices, Points) {
    GetTransform().SetLocalPosition(displacedVertices[connectedVertexIndex] + deltaPosition + UP);
}

void SingleDecoration3D::Dress(const Prefab& prefab, const Preset& preset) {
    preset.SetupPrefabInstance(prefab, *meshRenderer);
    anchorTransform->SetLocalEulerAngles({RandomAngle(), RandomAngle(), RandomAngle()});
}

void SingleDecoration3D::UpdatePosition(Points displacedVertices, Points normals) {
    Transform& piece = GetTransform();
    piece.SetLocalPosition(displacedVertices[connectedVertexIndex] + deltaPosition);
    // The present up direction serves as the hint, so the turn about the normal carries over
    // between updates.
    piece.SetLocalRotation(LookRotation(normals[connectedVertexIndex], piece.LocalRotation() * UP));
}

}  // namespace Velmora::Scripts::Decoration
