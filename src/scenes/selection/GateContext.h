#pragma once

#include "engine/di/Container.h"

class BaseGUIPopup;
class GUIManagerBase;
class TriggerPreviewController;

namespace Velmora {

/// What a scene needs beside its own installer in order to list and select triggers: the toys' services, the gate,
/// the unlock lists, and the popups that the gate may show. Those go above the popups that the manager has so far.
void InstallGate(GUIManagerBase& guiManager, Engine::Container& container);

/// The alert before the whisper toy, which `InstallGate` adds.
BaseGUIPopup& WhisperAlertPopupTemplate(Engine::SceneObject& parent);

/// Starts switched off.
TriggerPreviewController& TriggerPreviewTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
