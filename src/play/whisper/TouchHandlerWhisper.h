/*
 * Lets a pair of faces follow the touches of a material handler: the base class keeps doing its
 * own work, and each override adds one call to `faces`.
 */
#pragma once

#include "play/sound/TouchHandlerByMaterial.h"
#include "play/whisper/WhisperFaces.h"

/// For a trigger object that has faces of its own: they follow whichever finger is sounding.
class TouchHandlerWhisper final : public TouchHandlerByMaterial {
public:
    WhisperFaces faces;

private:
    void OnEnable() override {
        faces.Reset();
        TouchHandlerByMaterial::OnEnable();
    }
    void TouchManager_TouchBeganEvent(TouchInfo& touch) override {
        TouchHandlerByMaterial::TouchManager_TouchBeganEvent(touch);
        faces.FingerDown();
    }
    void TouchManager_TouchEndedEvent(TouchInfo& touch) override {
        TouchHandlerByMaterial::TouchManager_TouchEndedEvent(touch);
        faces.FingerUp();
    }
    void UpdateAudioValues(EventInstance instance, const TouchInfo* touch) override {
        // No touch leaves the faces as they are; they fade out through `FingerUp`, not here.
        if (touch) faces.FingerMoved(*touch);
        TouchHandlerByMaterial::UpdateAudioValues(instance, touch);
    }
};
