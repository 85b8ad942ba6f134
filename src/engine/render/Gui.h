#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace Engine {

/// Immediate-mode controls for developers, over everything else. Rectangles are screen pixels from the top left.
class Gui {
public:
    /// Raised once a frame; the controls below may be used from its handlers only.
    static inline Event<> Drawing;

    /// A titled box for the controls that are made during its life.
    class Panel {
    public:
        Panel(const char* title, Rect place);
        ~Panel();
        Panel(const Panel&) = delete;
    };

    static bool Button(const char* label, Rect place);

    /// These take the panel's next row. `format` is printf's.
    static bool Button(const char* label);
    static void Slider(const char* label, float& value, float min, float max, const char* format);
    static void Slider(const char* label, int& value, int min, int max, const char* format);
    static void Choice(std::span<const char* const> labels, int& chosen);

    /// Whether a control is being pressed or dragged.
    static bool HoldsPointer();
    /// Whether a panel lies at this screen pixel, counted from the bottom left, so that a press there is its own.
    static bool Covers(Vec2 pixel);

    /// For the frame loop: has the controls made, before anything is drawn. Whether there are any to draw.
    static bool Prepare();
    /// Draws the controls, which it has made first unless `Prepare` did.
    static void Draw();
    static std::unique_ptr<RunPart> MakeRunState();
};

}  // namespace Engine
