#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"

/// Across a scene change the last picture of the old scene stays up, and then dissolves into the new one.
namespace Engine::SceneFade {

/// Keeps the old picture up until its owner releases it or dies: for a scene with nothing to show yet.
void Hold(Owner owner);
void Release(const Tracked* owner);
/// Whether any of the old picture still shows.
bool IsShowing();

/// For the frame loop. `KeepPicture` copies what the screen shows now.
void KeepPicture();
void Advance(float seconds);
void Draw();
std::unique_ptr<RunPart> MakeRunState();

}  // namespace Engine::SceneFade
