#pragma once

namespace Engine {

/// Where the frames go.
enum class DisplayKind {
    Window,
    Offscreen,  ///< Draws as a window would, for the driver.
    None        ///< No GL at all, for tests of behaviour.
};

}  // namespace Engine
