#pragma once

#include "engine/scene/Component.h"

/// Marks the part of a popup that keeps touches from what lies behind it.
class PopupTouchBlocker final : public Engine::Component {};

/// Marks the canvas that holds a scene's windows.
class GUICanvasesResolver final : public Engine::Component {};

/// A scene's place for showing a screen after time in the background. No scene has such a screen.
class DelayedScreenShower final : public Engine::Component {};
