#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "play/decoration/PrefabsPreset.h"

namespace Velmora::Scripts::Decoration {

/// One piece that hangs below a vertex of the slime and moves with it.
class SingleDecorationBase : public Engine::Component {
public:
    using Prefab = Settings::DecorationPrefabSettingBase;
    using Preset = Settings::PrefabsPresetBase;
    using Points = std::span<const Engine::Vec3>;

    /// The child that is turned and scaled at random.
    Engine::Ref<Engine::Transform> anchorTransform;

    void Init(const Prefab& prefab, const Preset& preset, Engine::Vec3 startPosition, Engine::Vec3 vertexPosition,
              size_t vertexIndex);
    virtual void UpdatePosition(Points displacedVertices, Points normals) = 0;

protected:
    /// Gives the piece its look and its turn.
    virtual void Dress(const Prefab& prefab, const Preset& preset) = 0;

    Engine::Vec3 deltaPosition{0};
    size_t connectedVertexIndex = 0;
};

/// A sprite that lies flat.
class SingleDecoration2D final : public SingleDecorationBase {
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    void UpdatePosition(Points displacedVertices, Points normals) override;

private:
    void Dress(const Prefab& prefab, const Preset& preset) override;
};

/// A solid that tilts with the surface.
class SingleDecoration3D final : public SingleDecorationBase {
public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    void UpdatePosition(Points displacedVertices, Points normals) override;

private:
    void Dress(const Prefab& prefab, const Preset& preset) override;
};

}  // namespace Velmora::Scripts::Decoration
