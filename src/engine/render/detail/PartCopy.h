#pragma once

struct SDL_Window;

namespace Engine {

/// The window system's way of showing a rectangle of the back buffer without the rest of it: under GLX,
/// glXCopySubBufferMESA. Its display and drawable are opaque here, so that Xlib's macros stay in PartCopy.cpp.
struct PartCopy {
    void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;

    /// Empty where the window's context is not GLX's, or its GLX lacks the extension.
    static PartCopy Find(SDL_Window* window);
    explicit operator bool() const { return copy != nullptr; }
};

}  // namespace Engine
