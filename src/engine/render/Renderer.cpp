/*
 * Keeps the list of enabled renderers and draws those a camera sees. `DrawAll` filters the list,
 * sorts it by queue, order and depth, and hands runs of equal batch keys to the first renderer of
 * each run. The print methods mix a renderer's state into a hash, or return false when no hash
 * could stand for the picture.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Hash.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

// Not owned: `OnEnable` adds a renderer and `OnDisable` removes it, so a subclass that skips the
// latter leaves a dangling pointer here.
std::vector<Renderer*> enabledRenderers;

}  // namespace

void Renderer::DrawAll(const Camera& camera) {
    // The defaulted comparison goes through the members in this order, so moving one changes the
    // drawing order. `index` comes last and settles ties by the order of enabling.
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
    const Mat4 viewProjection = camera.ViewProjection();
    // While a part of the screen is drawn, what lies wholly outside it would only be clipped away, one vertex at a
    // time.
    const auto part = Graphics::ScreenPart();
    const Vec2 origin(Screen::Origin());
    for (size_t i = 0; i < enabledRenderers.size(); ++i) {
        const Renderer& renderer = *enabledRenderers[i];
        if (!renderer.IsSeenBy(camera)) continue;
        if (part) {
            const auto bounds = renderer.PixelBounds(viewProjection);
            // A renderer without known bounds is kept. The bounds count from the target's corner,
            // so the origin is added before they are compared with the part.
            if (bounds && !Rect{bounds->min + origin, bounds->size}.Overlaps(*part)) continue;
        }
        const int queue = renderer.Queue();
        if (queue < Material::TRANSPARENT_QUEUE) {
            // Opaque things get no depth, which lets the key bring equal materials and sources
            // next to each other for batching.
            entries.push_back({queue, renderer.sortingOrder, 0, renderer.Key(), i});
        } else {
            // Negated depth puts far things first: at depths 10 and 2 the values are -10 and -2.
            // The camera's own position is left out, as it would shift all values equally.
            const float nearness = -glm::dot(renderer.GetTransform().Position(), forward);
            // A NaN would break the ordering that `std::sort` requires.
            entries.push_back({queue, renderer.sortingOrder, std::isnan(nearness) ? 0 : nearness, {}, i});
        }
    }
    std::sort(entries.begin(), entries.end());

    for (size_t next = 0; next < entries.size();) {
        const auto nextRenderer = [&] { return enabledRenderers[entries[next].index]; };
        // Asked of the renderer again, because transparent entries hold an empty key. Only
        // neighbours are joined, so batching keeps the sorted order, and a key without a material
        // draws alone.
        const BatchKey key = nextRenderer()->Key();
        batch.clear();
        do {
            batch.push_back(nextRenderer());
        } while (++next < entries.size() && key.material && nextRenderer()->Key() == key);
        batch.front()->Draw(viewProjection, batch);
    }
}

bool Renderer::AnyPrintedApartIsSeenBy(const Camera& camera) {
    return std::ranges::any_of(enabledRenderers, [&](const Renderer* renderer) {
        return renderer->IsPrintedApart() && renderer->IsSeenBy(camera);
    });
}

size_t Renderer::EnabledCount() {
    return enabledRenderers.size();
}

std::span<Renderer* const> Renderer::AllEnabled() {
    return enabledRenderers;
}

bool Renderer::AddToPrint(uint64_t& print) const {
    HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(this)));
    // Order in the upper half, layer in the lower; the 32-bit casts keep a negative number within
    // its half.
    HashMix(print, uint64_t(uint32_t(sortingOrder)) << 32 | uint32_t(Object().layer));
    const Mat4& place = GetTransform().LocalToWorld();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) HashMix(print, place[column][row]);
    }
    return true;
}

bool Renderer::AddMaterialToPrint(uint64_t& print, const Material& material) {
    if (material.shader && material.shader->ReadsTime()) return false;
    HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(material.shader.get())));
    // The flags take bits 0 to 2, the queue bits 16 to 47 and the blend those from 48, so that
    // none overlap.
    HashMix(print, uint64_t(material.blend) << 48 | uint64_t(uint32_t(material.queue)) << 16 |
                       uint64_t(material.depthTest) << 2 | uint64_t(material.depthWrite) << 1 |
                       uint64_t(material.cullBack));
    return true;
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
