/*
 * Boils down what the cameras would draw to a print that can be compared with an earlier one. A
 * running hash takes in the content revision, the window size, the enabled renderers and then each
 * enabled camera after its companions, while the canvases' revision travels beside it. One
 * contributor that cannot tell voids the whole print.
 */
#include "engine/Stillness.h"

#include "engine/core/Hash.h"
#include "engine/di/Scenes.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneFade.h"
#include "engine/ui/Canvas.h"

namespace Engine::Stillness {
namespace {

/// What the components beside the camera draw after it.
bool AddPostRenderPrint(uint64_t& print, const Camera& camera) {
    for (const auto& component : camera.Object().Components()) {
        if (component.get() == &camera || !component->IsActiveAndEnabled()) continue;
        // The print is half mixed by now, which does no harm, as the caller then drops it.
        if (!component->AddPostRenderPrint(print)) return false;
    }
    return true;
}

}  // namespace

std::optional<Print> Fingerprint() {
    if (SceneFade::IsShowing() || Scenes::IsChanging()) return std::nullopt;

    uint64_t print = 0;
    HashMix(print, Graphics::ContentRevision());
    // The width fills the upper half, and the uint32_t cast keeps a negative height from spilling
    // into it.
    HashMix(print, uint64_t(Screen::WindowSize().x) << 32 | uint32_t(Screen::WindowSize().y));
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        if (!renderer->AddToPrint(print)) return std::nullopt;
    }
    for (const Camera* camera : Camera::Enabled()) {
        if (!AddPostRenderPrint(print, *camera)) return std::nullopt;
        HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(camera)));
        HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(camera->targetTexture.get())));
        HashMix(print, uint64_t(camera->clearsColor) << 32 | camera->cullingMask);
        HashMix(print, camera->depth);
        for (int channel = 0; channel < 4; ++channel) HashMix(print, camera->backgroundColor[channel]);
        const Mat4 viewProjection = camera->ViewProjection();
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) HashMix(print, viewProjection[column][row]);
        }
    }
    return Print{Canvas::Revision(), print};
}

}  // namespace Engine::Stillness
