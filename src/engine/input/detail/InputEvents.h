#pragma once

#include <SDL_events.h>

#include "engine/core/RunState.h"
#include "engine/input/Input.h"

namespace Engine::Input {

/// `pixelsPerPoint` turns the window's mouse coordinates into pixels.
void Handle(const SDL_Event& event, float pixelsPerPoint);
/// Turns the events handled since the last call into this frame's state.
void BeginFrame();
/// Ends every press, as when the window is put away under a finger.
void CancelPresses();
std::unique_ptr<RunPart> MakeRunState();

}  // namespace Engine::Input
