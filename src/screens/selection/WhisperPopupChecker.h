#pragma once

#include <string>

#include "engine/core/Callback.h"

class GUIManagerBase;

/// Puts the one-time alert in front of the whisper toy.
class WhisperPopupChecker {
public:
    struct Settings {
        std::string whisperTriggerId;
    };

    WhisperPopupChecker(GUIManagerBase& guiManager, Settings settings)
        : guiManager(guiManager), settings(std::move(settings)) {}

    bool IsWhisper(const std::string& id) const { return id == settings.whisperTriggerId; }

    /// Answers true at once when the alert has been accepted before.
    void HandleWhisperPopupShowing(Engine::Callback<bool> resultCallback);
    /// Answers false in a scene that has no such popup.
    void ShowWhisperAlertPopup(Engine::Callback<bool> resultCallback);

private:
    GUIManagerBase& guiManager;
    Settings settings;
};
