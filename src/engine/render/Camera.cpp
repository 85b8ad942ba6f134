/*
 * Enabled cameras sit in one shared list, which the enable and disable hooks fill and empty and
 * which is put in depth order again whenever it is read or drawn. Drawing a camera makes its
 * target current, clears it, hands over to the renderer and then calls the post-render hooks of
 * the object's components. The conversions between pixels and the world work from the same aspect,
 * size and field of view as the projection matrix.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/Gl.h"

namespace Engine {
namespace {

std::vector<Camera*> enabledCameras;

/// Equal depths keep the order in which they were enabled. Allocates nothing, unlike `stable_sort`.
void SortByDepth() {
    for (auto next = enabledCameras.begin(); next != enabledCameras.end(); ++next) {
        // An insertion sort: each camera moves in front of the first earlier one that is deeper.
        // Depths 0, 2, 1 become 0, 1, 2 when the last is rotated past the 2; an equal depth is not
        // passed.
        std::rotate(std::ranges::upper_bound(enabledCameras.begin(), next, (*next)->depth, {}, &Camera::depth), next,
                    next + 1);
    }
}

}  // namespace

std::vector<Camera*> Camera::All() {
    return Enabled();
}

const std::vector<Camera*>& Camera::Enabled() {
    SortByDepth();
    return enabledCameras;
}

void Camera::RenderAll(bool onlyCanvasesChanged) {
    SortByDepth();
    // By index, since a post-render call may enable a camera, and the append can move the list's
    // storage.
    for (size_t i = 0; i < enabledCameras.size(); ++i) {
        Camera& camera = *enabledCameras[i];
        // Binding its target alone would split llvmpipe's work for the screen and wake its threads once more.
        if (onlyCanvasesChanged && camera.targetTexture && !Renderer::AnyPrintedApartIsSeenBy(camera)) continue;
        camera.Render();
    }
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return targetTexture ? PixelSize().x / PixelSize().y : Screen::Aspect();
}

Mat4 Camera::ViewProjection() const {
    const Transform& eye = GetTransform();
    const Vec2 half = orthographicSize * Vec2(Aspect(), 1);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    return projection * glm::lookAtLH(eye.Position(), eye.Position() + eye.Forward(), eye.Up());
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorldPoint(pixel, nearClip);
    if (orthographic) return {origin, GetTransform().Forward()};
    return {origin, glm::normalize(ScreenToWorldPoint(pixel, farClip) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel, float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * glm::tan(glm::radians(fieldOfView) / 2);
    // Maps the pixel to -1..1 and then to world units. On a 200 by 100 target with an orthographic
    // size of 5, pixel (150, 50) gives 0.5 * 2 * 5 = 5 across and 0 up.
    const Vec2 across = (pixel / PixelSize() * 2.0f - 1.0f) * Vec2(Aspect(), 1) * halfHeight;
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(across, distance);
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * PixelSize();
}

void Camera::Render() {
    if (!Graphics::IsAvailable()) return;
    const auto target = targetTexture;  // An after-render call may replace it.
    const Graphics::TargetScope scope(target.get());
    clearsColor ? Graphics::Clear(backgroundColor) : Graphics::ClearDepth();
    Gl::SetCameraPosition(GetTransform().Position());
    Renderer::DrawAll(*this);

    const auto& components = Object().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->IsActiveAndEnabled()) components[i]->OnPostRender();
    }
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

}  // namespace Engine
