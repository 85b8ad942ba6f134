#pragma once

#include <cstdint>
#include <optional>

/// Whether a frame would draw the same picture as the last one, so that it may draw nothing. Main thread.
namespace Engine::Stillness {

/// Of all that the cameras would draw this frame: the canvases apart, and all else.
struct Print {
    uint64_t canvases = 0;
    uint64_t others = 0;
    bool operator==(const Print&) const = default;
};

/// None when it cannot be told without drawing: a renderer whose picture changes by itself, such as one whose shader
/// reads the time, a camera's companion that cannot tell what it will draw after it, a scene fade or change.
std::optional<Print> Fingerprint();

}  // namespace Engine::Stillness
