#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class SpriteRenderer;
}

/// Lays a soft blot beside its parent ball, away from the light; further off and fainter the higher the ball flies.
class BallShadow final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> blot;
    Engine::LayerMask surfaceLayers = 0;
    float opacity = 1;

private:
    void LateUpdate() override;
};
