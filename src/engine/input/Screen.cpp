/*
 * Keeps the largest area of the current aspect that fits the window, worked out anew whenever the
 * window or the aspect is set.
 */
#include "engine/input/Screen.h"

namespace Engine::Screen {
namespace {

glm::ivec2 window{540, 960};
glm::ivec2 size = window;
float aspect = 540.0f / 960;
float density = 0;

void Fit() {
    const Vec2 whole(window);
    // A window of 1000 by 960 at 0.5625 gives 540 by 960, which Origin centres at (230, 0).
    size = glm::max(glm::ivec2(glm::round(glm::min(whole, Vec2(whole.y * aspect, whole.x / aspect)))), 1);
}

}  // namespace

int Width() {
    return size.x;
}

int Height() {
    return size.y;
}

Vec2 Size() {
    return size;
}

float Aspect() {
    return aspect;
}

float Dpi() {
    return density;
}

glm::ivec2 Origin() {
    return (window - size) / 2;
}

glm::ivec2 WindowSize() {
    return window;
}

void SetWindow(glm::ivec2 pixels, float dpi) {
    window = glm::max(pixels, 1);
    density = dpi;
    Fit();
}

void AdoptWindowAspect() {
    aspect = glm::clamp(float(window.x) / float(window.y), MIN_ASPECT, MAX_ASPECT);
    Fit();
}

}  // namespace Engine::Screen
