#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora {

/// Softens the arrival of something that is simply switched on. It takes touches from the first frame.
class FadeInWhenShown final : public Engine::Component {
    static constexpr float FADE_SECONDS = 0.18f;

    void OnEnable() override {
        auto& group = Object().GetOrAdd<Engine::CanvasGroup>();
        group.SetAlpha(0);
        fade = Engine::Tween::Fade(group, 1, FADE_SECONDS);
    }
    void OnDisable() override { fade.Kill(); }

    Engine::Tween fade;
};

}  // namespace Velmora
