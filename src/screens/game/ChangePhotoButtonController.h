/*
 * Turns clicks on its button into a static event, so that listeners need no reference to the
 * component; it listens only while enabled.
 */
#pragma once

#include "engine/ui/Button.h"
#include "screens/widgets/IAvailable.h"

/// Asks for another photo for the photo slime.
class ChangePhotoButtonController final : public IAvailable {
public:
    static inline Engine::Event<> OnChangePhotoButtonClickedEvent;

    Engine::Ref<Engine::Button> changePhotoButton;

private:
    void OnEnable() override {
        changePhotoButton->onClick.Add(this, [] { OnChangePhotoButtonClickedEvent.Raise(); });
    }
    void OnDisable() override { changePhotoButton->onClick.Remove(this); }
};
