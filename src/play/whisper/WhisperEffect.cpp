/*
 * Wires the touch events to the faces while the component is enabled. `Reset` comes first, so a
 * count left from last time is dropped.
 */
#include "play/whisper/WhisperEffect.h"

#include "play/touch/TouchManager.h"

void WhisperEffect::OnEnable() {
    faces.Reset();
    TouchManager::TouchBeganEvent.Add(this, [this](TouchInfo&) { faces.FingerDown(); });
    TouchManager::TouchEndedEvent.Add(this, [this](TouchInfo&) { faces.FingerUp(); });
    TouchManager::TouchMoveEvent.Add(this, [this](TouchInfo& touch) { faces.FingerMoved(touch); });
}

void WhisperEffect::OnDisable() {
    TouchManager::Unsubscribe(this);
}
