#pragma once

#include <SDL_video.h>

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DisplayKind.h"
#include "engine/render/detail/PartCopy.h"

namespace Engine {

/// SDL's video, with the app's one window and its OpenGL ES 3 context.
class Window {
public:
    /// With no size, 540 x 960, or less where the desktop is lower.
    static Result<std::unique_ptr<Window>> Open(DisplayKind display, std::optional<glm::ivec2> size);
    explicit Window(DisplayKind display) : display(display) {}
    ~Window();

    /// Whether a person is there to see it.
    bool IsReal() const { return display == DisplayKind::Window; }
    /// More than 1 on a dense screen whose windows are measured in larger units.
    float PixelsPerPoint() const;
    void SetIcon(Bitmap icon) const;
    /// Tells `Screen` the present size and density.
    void Measure() const;
    /// Shows the frame; with no one to show it to, waits until it is drawn.
    void Present() const;
    /// Shows the frame, which differs from the one on show only inside `part`, in window pixels from the bottom left.
    void Present(Rect part) const;
    /// Whether the window system can show a part of a frame without taking the rest of it.
    bool PresentsParts() const { return bool(partCopy); }

private:
    Result<> Create(std::optional<glm::ivec2> size);
    void Close();

    DisplayKind display;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    PartCopy partCopy;
};

}  // namespace Engine
