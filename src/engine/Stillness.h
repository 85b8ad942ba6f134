#pragma once

#include <cstdint>
#include <optional>

/// Whether a frame would draw the same picture as the last one, so that it may draw nothing. Main thread.
namespace Engine::Stillness {

/// Of all that the cameras would draw this frame, or none when that cannot be told without drawing: a camera that
/// draws into a texture or has calls after it renders, a renderer other than a canvas, a scene fade or change.
std::optional<uint64_t> Fingerprint();

}  // namespace Engine::Stillness
