#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

void Renderer::DrawAll(const Camera& camera) {
    struct Entry {
        int queue;
        int order;
        float nearness;
        BatchKey key;
        size_t index;
        auto operator<=>(const Entry&) const = default;
    };
    static std::vector<Entry> entries;
    static std::vector<Renderer*> batch;

    entries.clear();
    const Vec3 forward = camera.GetTransform().Forward();
    for (size_t i = 0; i < enabledRenderers.size(); ++i) {
        const Renderer& renderer = *enabledRenderers[i];
        if (!renderer.IsSeenBy(camera)) continue;
        const int queue = renderer.Queue();
        if (queue < Material::TRANSPARENT_QUEUE) {
            entries.push_back({queue, renderer.sortingOrder, 0, renderer.Key(), i});
        } else {
            const float nearness = -glm::dot(renderer.GetTransform().Position(), forward);
            entries.push_back({queue, renderer.sortingOrder, std::isnan(nearness) ? 0 : nearness, {}, i});
        }
    }
    std::sort(entries.begin(), entries.end());

    const Mat4 viewProjection = camera.ViewProjection();
    for (size_t next = 0; next < entries.size();) {
        const auto nextRenderer = [&] { return enabledRenderers[entries[next].index]; };
        const BatchKey key = nextRenderer()->Key();
        batch.clear();
        do {
            batch.push_back(nextRenderer());
        } while (++next < entries.size() && key.material && nextRenderer()->Key() == key);
        batch.front()->Draw(viewProjection, batch);
    }
}

size_t Renderer::EnabledCount() {
    return enabledRenderers.size();
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.cullingMask & MaskOf(Object().layer);
}

void Renderer::OnEnable() {
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(enabledRenderers, this);
}

}  // namespace Engine
