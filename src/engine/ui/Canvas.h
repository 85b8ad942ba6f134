#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class CanvasMesh;

/// Draws the graphics below it, in hierarchy order, over the whole view of its camera.
///
/// It stands unrotated at the world's origin and is as large as the screen, so that a world unit is a canvas unit and
/// (0, 0) is the middle of the screen. A canvas below another is simply a part of that one, hidden while disabled.
class Canvas final : public Renderer {
public:
    static constexpr float HEIGHT = 2048;

    static Vec2 Size();
    /// The size of a screen pixel in canvas units.
    static float PixelSize();
    static Vec2 ScreenToWorld(Vec2 pixel);
    static Vec2 WorldToScreen(Vec2 point);

    /// Those that are not below another and have a camera that draws to the screen, frontmost first.
    static const std::vector<Canvas*>& OnScreen();
    /// For the frame loop: fits the canvases to the screen and lays out what has changed.
    static void UpdateLayout();
    /// Something that is drawn has changed. Until then, the geometry of the last frame is drawn again.
    static void MarkChanged();
    /// Grows with every change of what canvases draw.
    static uint64_t Revision();
    /// For the frame loop: builds what changed on the canvases on screen before anything is drawn, and tells where
    /// their picture changed, in window pixels; none when that may be anywhere.
    static std::optional<Rect> BuildChanges();
    static size_t EnabledCount();

    Canvas();
    ~Canvas() override;

    Ref<Camera> worldCamera;

    bool IsRoot() const;
    /// `Revision` counts all that canvases draw.
    bool AddToPrint(uint64_t&) const override { return true; }
    bool IsPrintedApart() const override { return true; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(const Mat4& viewProjection, std::span<Renderer* const> batch) override;
    void FitToScreen();

    std::unique_ptr<CanvasMesh> mesh;
    uint64_t drawnRevision = 0;
};

}  // namespace Engine
