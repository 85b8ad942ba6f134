#pragma once

#include <span>

#include "engine/ui/geometry/UiMesh.h"

/// Masks cut geometry on the CPU, so that they cost no fragments and never split a draw call.
/// Each function adds what is left of `source` to `result`.
namespace Engine::Clipping {

/// The points p for which dot(normal, p) >= offset.
struct HalfPlane {
    Vec2 normal{0};
    float offset = 0;
};

void ToHalfPlanes(const UiMesh& source, std::span<const HalfPlane> planes, UiMesh& result);

void ToRect(const UiMesh& source, const Rect& rect, UiMesh& result);

/// Keeps a share of the turn about `centre`, clockwise from the top.
void ToSector(const UiMesh& source, Vec2 centre, float share, UiMesh& result);

/// Keeps what lies under the triangles of `stencil`, faded by their alpha. `clear` is a part known to be fully open.
void ToStencil(const UiMesh& source, const UiMesh& stencil, const Rect& clear, UiMesh& result);

}  // namespace Engine::Clipping
