#pragma once

#include "engine/core/Math.h"

/// The part of the window between the bars, in pixels from its bottom-left corner.
namespace Engine::Screen {

inline constexpr float MIN_ASPECT = 880.0f / 2048;
inline constexpr float MAX_ASPECT = 1536.0f / 2048;

int Width();
int Height();
Vec2 Size();
/// Width over height, fixed when a scene starts.
float Aspect();
/// Pixels per inch; 0 when unknown.
float Dpi();

/// Where the screen lies in the window, and the window's own size.
glm::ivec2 Origin();
glm::ivec2 WindowSize();

/// For the frame loop.
void SetWindow(glm::ivec2 pixels, float dpi);
void AdoptWindowAspect();

}  // namespace Engine::Screen
