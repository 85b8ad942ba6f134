#include "play/balls/BallShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

constexpr float FADE_PER_UNIT = 0.35f;
constexpr float SLANT = 0.55f;

}  // namespace

void BallShadow::LateUpdate() {
    const Light* light = Light::Main();
    const Vec3 centre = GetTransform().Parent()->Position();
    const bool isCast = light && light->shadows == LightShadows::Soft;
    const auto ground = isCast ? Physics::Raycast({centre, -UP}, surfaceLayers) : std::nullopt;
    if (!ground) {
        blot->color.a = 0;
        return;
    }
    const float height = centre.y - ground->point.y;
    const Vec3 away = Normalized(light->Direction() * Vec3(1, 0, 1));
    blot->color.a = opacity / (1 + height * FADE_PER_UNIT);
    // Level with the ball's middle, where the ball hides it and the rim of a dent does not cut through it.
    GetTransform().SetPosition(centre + away * (height * SLANT));
    GetTransform().SetRotation(Euler({90, 0, 0}));
}
