#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

/// Points someone who has played a few toys to slime creation, until they have gone there once.
class CreateSlimeImageHintController final : public Engine::Component {
public:
    int countOfTriggerChangesToShowHint = 3;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> hintButton;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSurfaceTouched();
    void OnCreateButtonClick();
    Engine::Tween& FadeTo(bool isShown);

    Engine::Tween fade;
};
