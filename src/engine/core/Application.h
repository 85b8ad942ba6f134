#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

/// What the system tells the app, and what the app asks of the frame loop.
class Application {
public:
    static constexpr std::string_view NAME = "Velmora";
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SLEEP_SETTING = -2;

    static inline Event<bool> FocusChanged;
    /// True when the window is minimised or hidden.
    static inline Event<bool> PauseChanged;
    /// Raised once, after focus is lost and before anything is taken down.
    static inline Event<> Quitting;
    static inline Event<> LowMemory;

    static inline int targetFrameRate = 60;
    static inline int sleepTimeout = SYSTEM_SLEEP_SETTING;

    static std::string_view Version();

    /// Ends the frame loop after this frame. Safe in a signal handler.
    static void Quit();
    static bool IsQuitRequested();

    static bool IsPaused() { return paused; }

private:
    friend class Runtime;
    static void SetFocus(bool value);
    static void SetPaused(bool value);
    static void Reset();

    static inline bool hasFocus = false;
    static inline bool paused = false;
};

}  // namespace Engine
