#pragma once

#include <optional>
#include <span>

#include "engine/render/Material.h"

/// Drawing into the current target, which is a render texture or the screen. Main thread.
namespace Engine::Graphics {

/// False when the engine runs with no GL context; nothing is drawn then.
bool IsAvailable();

/// Makes a render texture, or with null the screen, the current target for its life.
class TargetScope {
public:
    explicit TargetScope(const RenderTexture* target);
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;

private:
    const RenderTexture* previous;
};

glm::ivec2 TargetSize();

/// `color` is stored as given. Depth is cleared too.
void Clear(Color color);
void ClearDepth();
/// Limits drawing to a rectangle of the target's pixels, until it is lifted or the target changes.
void SetScissor(std::optional<Rect> pixels);
/// When only a part of the screen is being drawn, that part in window pixels: drawing elsewhere is wasted.
std::optional<Rect> ScreenPart();

/// Prepares the next draw calls. `mainTexture`, if given, stands in for the material's `_MainTex`.
void Apply(const Material& material, const Mat4& viewProjection, const Texture* mainTexture = nullptr);

struct Quad {
    Rect place{{0, 0}, {1, 1}};  ///< In the target's unit square.
    Rect uv{{0, 0}, {1, 1}};
    Color color = WHITE;
};

/// One draw call, with no regard to depth.
void DrawQuads(const Material& material, std::span<const Quad> quads);

/// Fills `into`, at its present size, from the target's pixels above and to the right of `corner`.
void ReadPixels(glm::ivec2 corner, Bitmap& into);
/// The whole target, made opaque.
Bitmap Capture();

/// Since the start of the run.
uint64_t DrawCallCount();

/// Counts changes to what draws read: material values, texture pixels and vertex data. A frame that finds it as the
/// last one left it, with nothing else changed, may draw nothing. Any thread.
uint64_t ContentRevision();
void MarkContentChanged();
/// Waits until everything asked for has been drawn.
void Finish();

}  // namespace Engine::Graphics
