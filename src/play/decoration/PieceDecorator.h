#pragma once

#include "play/decoration/SingleDecoration.h"

class MeshDeformer;

namespace Velmora::Scripts::Decoration {

/// Scatters pieces over a slime, as children of its object, and keeps each with its nearest vertex.
class PieceDecorator final : public Engine::Component {
public:
    /// A null entry is skipped.
    using Presets = std::vector<const Settings::PrefabsPresetBase*>;

    /// Takes over the deformer's vertex callback, and replaces the present pieces.
    void Init(MeshDeformer& deformer, const Presets& presets);
    /// Adds to the present pieces.
    void UpdateDecoration(const Presets& presets);
    void DeleteAllDecoration();

    /// Among the rest vertices; the lowest index wins a tie.
    size_t FindNearVertex(Engine::Vec3 position) const;

private:
    void OnDestroy() override { DeleteAllDecoration(); }
    void PlacePiece(const Settings::PrefabsPresetBase& preset);
    void FollowSurface(SingleDecorationBase::Points displacedVertices, SingleDecorationBase::Points normals);

    Engine::Ref<MeshDeformer> meshDeformer;
    std::vector<Engine::Ref<SingleDecorationBase>> allDecorations;
};

}  // namespace Velmora::Scripts::Decoration
