#pragma once

#include "screens/game/PlayScreenBase.h"

namespace Velmora::GUI {

/// The plainer of the two play screens, with a set of controls of its own for the photo slime.
class InGameScreen final : public PlayScreenBase {
public:
    static inline Engine::Event<> OnShareButtonClicked;
    static inline Engine::Event<> OnChangePhotoButtonClickedEvent;

    Engine::Ref<Engine::Button> changePhotoButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::RectTransform> shareButtonRect;
    /// How far the share button rises to make room for the strip.
    float shareButtonOffset = 0;
    Engine::Ref<Engine::SceneObject> TopFade;
    Engine::Ref<Engine::SceneObject> BottomFade;
    /// The first shows while the photo slime has a photo, the second otherwise.
    Engine::Ref<Engine::SceneObject> PhotoContainer;
    Engine::Ref<Engine::SceneObject> TriggerContainer;

private:
    void Awake() override;
    void ShowTrigger(const TriggerRecord& trigger) override;
    void PhotoTriggerController_OnPhotoAvailabilityChanged(bool status);

    float shareButtonYPos = 0;
};

}  // namespace Velmora::GUI
