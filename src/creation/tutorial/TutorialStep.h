#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// A hand that comes down on one thing, carries it to another and lifts off, over and over.
class TutorialStep final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> handImage;

    void Init(Engine::Transform& start, Engine::Transform& end);
    void StartAnimation() { StartRoutine(Animate()); }
    void StopAnimation() { animationSequence.Kill(); }

private:
    void OnDisable() override { StopAnimation(); }
    Engine::Routine Animate();

    Engine::Ref<Engine::Transform> startTransform;
    Engine::Ref<Engine::Transform> endTransform;
    Engine::Tween animationSequence;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
