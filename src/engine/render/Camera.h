#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Looks along its object's +z. Enabled cameras draw every frame, lowest `depth` first, each with a fresh depth buffer.
class Camera final : public Component {
public:
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();
    /// The same, without a copy, until a camera is enabled or disabled.
    static const std::vector<Camera*>& Enabled();
    /// For the frame loop. When only what canvases draw has changed since the picture on show, a camera that draws into
    /// a texture and sees no canvas is left out: the texture holds what it would draw.
    static void RenderAll(bool onlyCanvasesChanged = false);

    float depth = 0;
    LayerMask cullingMask = ALL_LAYERS;
    bool clearsColor = true;
    Color backgroundColor = BLACK;
    std::shared_ptr<RenderTexture> targetTexture;  ///< Null for the screen.

    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;

    /// Of its target.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewProjection() const;

    /// From the near plane, through a pixel of its target.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The point seen at that pixel, `distance` in front of the camera.
    Vec3 ScreenToWorldPoint(Vec2 pixel, float distance = 0) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

    /// Draws now, enabled or not, and then calls `OnPostRender` on its object's components.
    void Render();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
