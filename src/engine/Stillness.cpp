#include "engine/Stillness.h"

#include <functional>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneFade.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Engine::Stillness {
namespace {

void Mix(uint64_t& into, uint64_t value) {
    into ^= value + 0x9e3779b97f4a7c15ull + (into << 6) + (into >> 2);
}

void Mix(uint64_t& into, float value) {
    Mix(into, uint64_t(std::hash<float>()(value)));
}

bool DrawsAfterRendering(const Camera& camera) {
    for (const auto& component : camera.Object().Components()) {
        if (component.get() != &camera && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

std::optional<Print> Fingerprint() {
    if (SceneFade::IsShowing() || Scenes::IsChanging()) return std::nullopt;
    if (Renderer::EnabledCount() != Canvas::EnabledCount()) return std::nullopt;

    uint64_t print = 0;
    Mix(print, Graphics::ContentRevision());
    Mix(print, uint64_t(Screen::WindowSize().x) << 32 | uint32_t(Screen::WindowSize().y));
    for (const Camera* camera : Camera::Enabled()) {
        if (camera->targetTexture || DrawsAfterRendering(*camera)) {
            return std::nullopt;
        }
        Mix(print, uint64_t(reinterpret_cast<uintptr_t>(camera)));
        Mix(print, uint64_t(camera->clearsColor) << 32 | camera->cullingMask);
        Mix(print, camera->depth);
        for (int channel = 0; channel < 4; ++channel) Mix(print, camera->backgroundColor[channel]);
        const Mat4 viewProjection = camera->ViewProjection();
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) Mix(print, viewProjection[column][row]);
        }
    }
    return Print{Canvas::Revision(), print};
}

}  // namespace Engine::Stillness
