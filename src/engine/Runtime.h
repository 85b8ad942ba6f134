#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Stillness.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/core/RunState.h"
#include "engine/render/DisplayKind.h"

union SDL_Event;

namespace Engine {

class Window;

/// The engine for one run: the window and the frame loop. Only one exists at a time.
/// After making it, open the app's context and load a scene. Destroying it takes everything down in order.
class Runtime {
public:
    using Display = DisplayKind;

    struct Options {
        Display display = Display::Window;
        std::optional<glm::ivec2> size;  ///< By default 540 x 960, or less where the desktop is lower.
        std::optional<uint64_t> seed;    ///< By default, another on every run.
        std::string assetsFolder;        ///< Empty for no resources.
    };

    /// Milliseconds of real time that the last frame took.
    struct FrameCost {
        double update = 0;
        double draw = 0;
    };

    static Result<std::unique_ptr<Runtime>> Create(const Options& options);
    /// Says why the app could not start in a message box, which shows where there is a display: an app started from a
    /// launcher has nobody reading its standard error.
    static void ShowFailedStart(const std::string& why);
    explicit Runtime(std::unique_ptr<Window> window);
    ~Runtime();

    /// Runs frames in real time until the app is asked to quit.
    void Run();
    /// One frame, which comes this many seconds after the last.
    void Frame(float seconds);
    const FrameCost& LastFrameCost() const { return cost; }
    /// When the window and its GL context were ready.
    std::chrono::steady_clock::time_point ReadyAt() const { return readyAt; }

    /// While off, frames do all their work but leave the screen's pixels alone, which is far quicker with no GPU.
    void SetFillsScreen(bool fills);
    /// Draws the present state again, without advancing it.
    void Draw() { (void)DrawPart(std::nullopt); }

private:
    /// Only what lies in `damage`, in window pixels, when it is given. Returns the part of the window that is to be
    /// shown anew, when that is not the whole. `onlyCanvasesChanged` since the picture on show.
    std::optional<Rect> DrawPart(std::optional<Rect> damage, bool onlyCanvasesChanged = false);
    /// Nobody has touched the app for a while, and no scene is changing.
    bool IsResting() const;
    void HandleSystemEvents();
    void HandleSystemEvent(const SDL_Event& event);
    void Simulate();

    std::unique_ptr<Window> window;
    /// What the engine's parts keep for this run.
    std::vector<std::unique_ptr<RunPart>> parts;
    const std::chrono::steady_clock::time_point readyAt = std::chrono::steady_clock::now();
    float unsimulatedSeconds = 0;
    bool started = false;
    FrameCost cost;
    std::chrono::steady_clock::time_point lastInput = std::chrono::steady_clock::now();
    bool showedPanels = false;
    /// Of the picture on show, when it could be told.
    std::optional<Stillness::Print> drawnPrint;
    /// Whether the last frame changed beyond what the canvases show.
    bool changedBeyondCanvases = false;
    /// Frames to be drawn and shown whole, since a window event left the window's picture in doubt.
    int wholeFramesOwed = 0;
    /// Until GL is made to let go of the batches that drew mipmaps, once no more have come for a while.
    std::optional<float> secondsToLetMipmapsGo;
};

}  // namespace Engine
