#pragma once

#include "engine/core/RunState.h"
#include "engine/ui/PointerEvent.h"

/// Turns fingers and the mouse into the pointer events of the canvases on screen.
namespace Engine::EventSystem {

/// The frontmost object that takes touches at a screen pixel, or null.
SceneObject* Raycast(Vec2 pixel);
/// The object whose handlers would get a press at that pixel, or null.
SceneObject* PressTargetAt(Vec2 pixel);

SceneObject* Selected();
void SetSelected(SceneObject* object, const PointerEvent& cause = {});

/// For the frame loop.
void Dispatch();
std::unique_ptr<RunPart> MakeRunState();

}  // namespace Engine::EventSystem
