#pragma once

#include "engine/ui/Button.h"
#include "screens/windows/BaseGUIControl.h"

/// Warns of the whisper toy's voice. It comes back until it has been accepted once.
class WhisperAlertPopup final : public BaseGUIPopup {
public:
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Button> cancelButton;

    void RegisterPopupCallback(Engine::Callback<bool> callback) { resultCallback = std::move(callback); }

private:
    void Awake() override;
    void Answer(bool isAccepted);

    Engine::Callback<bool> resultCallback;
};
