#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The ring that ingredients are dropped on. It flashes when one has gone in.
class RingAnimationController final : public Engine::Component {
public:
    float animTime = 0;
    float doneAppearTime = 0;
    Engine::Color animColor = Engine::WHITE;
    Engine::Ref<Engine::Image> ring;
    Engine::Ref<Engine::CanvasGroup> doneMark;  ///< The tick and its word.

    void PlayAnimation();

private:
    Engine::Tween flash, tick;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
