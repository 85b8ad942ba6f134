/*
 * Keeps the enabled canvases, fits the root ones to the screen and draws them from cached meshes.
 * A single revision counter covers them all: `MarkChanged` raises it, and a canvas whose
 * `drawnRevision` differs rebuilds its mesh, either in `BuildChanges` or in `Draw`. `BuildChanges`
 * also gathers the screen area that the rebuilt meshes affect.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/detail/CanvasMesh.h"

namespace Engine {
namespace {

std::vector<Canvas*> enabledCanvases;
uint64_t revision = 1;

}  // namespace

Vec2 Canvas::Size() {
    return {HEIGHT * Screen::Aspect(), HEIGHT};
}

float Canvas::PixelSize() {
    return HEIGHT / float(Screen::Height());
}

// The world origin is the middle of the screen, so pixel (0, 0) maps to minus half of `Size()`.
Vec2 Canvas::ScreenToWorld(Vec2 pixel) {
    return (pixel / Screen::Size() - 0.5f) * Size();
}

Vec2 Canvas::WorldToScreen(Vec2 point) {
    return (point / Size() + 0.5f) * Screen::Size();
}

// Highest camera depth first, then highest sorting order; of equals, the one enabled last comes
// first. The list is shared and refilled by the next call, so don't hold on to it.
const std::vector<Canvas*>& Canvas::OnScreen() {
    static std::vector<Canvas*> sorted;
    const auto order = [](const Canvas* canvas) { return std::pair(canvas->worldCamera->depth, canvas->sortingOrder); };
    sorted.clear();
    for (Canvas* canvas : enabledCanvases) {
        const Camera* camera = canvas->worldCamera.Get();
        // The camera must be checked before sorting, because `order` reads its depth.
        if (!camera || !camera->IsActiveAndEnabled() || camera->targetTexture || !canvas->IsRoot()) continue;
        sorted.insert(std::ranges::lower_bound(sorted, order(canvas), std::greater(), order), canvas);
    }
    return sorted;
}

void Canvas::UpdateLayout() {
    static Vec2 screenSize(0);
    if (std::exchange(screenSize, Screen::Size()) != screenSize) MarkChanged();
    // Canvases get their size before the layouts inside them are rebuilt, which may depend on it.
    for (size_t i = 0; i < enabledCanvases.size(); ++i) enabledCanvases[i]->FitToScreen();
    Layout::RebuildMarked();
}

void Canvas::MarkChanged() {
    ++revision;
}

uint64_t Canvas::Revision() {
    return revision;
}

size_t Canvas::EnabledCount() {
    return enabledCanvases.size();
}

Canvas::Canvas() = default;
// Defined here, where `CanvasMesh` is complete, as destroying it through `unique_ptr` requires.
Canvas::~Canvas() = default;

bool Canvas::IsRoot() const {
    return !Object().Parent()->GetInParent<Canvas>();
}

void Canvas::Awake() {
    FitToScreen();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    enabledCanvases.push_back(this);
    MarkChanged();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(enabledCanvases, this);
    MarkChanged();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return worldCamera.Get() == &camera && IsRoot();
}

// An empty rectangle means that no pixels changed; no value means that some canvas could not bound
// its change.
std::optional<Rect> Canvas::BuildChanges() {
    std::optional<Rect> changed = Rect();
    for (Canvas* canvas : OnScreen()) {
        // Stamped before the build, so a change marked during it leads to another build.
        if (std::exchange(canvas->drawnRevision, revision) == revision) continue;
        if (!canvas->mesh) canvas->mesh = std::make_unique<CanvasMesh>();
        canvas->mesh->Build(canvas->Object());
        const auto& damage = canvas->mesh->Damage();
        // Canvases not reached yet keep their old revision, so `Draw` builds them.
        if (!damage) return std::nullopt;
        if (damage->size.x <= 0 || damage->size.y <= 0) continue;
        const Vec2 low = WorldToScreen(damage->min) + Vec2(Screen::Origin());
        const Vec2 high = WorldToScreen(damage->Max()) + Vec2(Screen::Origin());
        // Rounded outwards to whole pixels: 10.3 to 20.2 becomes 10 to 21.
        const Rect pixels{glm::floor(low), glm::ceil(high) - glm::floor(low)};
        // An empty rectangle is replaced, not merged, or its corner would stretch the result.
        if (changed->size.x <= 0 || changed->size.y <= 0) {
            changed = pixels;
        } else {
            const Vec2 min = glm::min(changed->min, pixels.min);
            changed = Rect{min, glm::max(changed->Max(), pixels.Max()) - min};
        }
    }
    return changed;
}

void Canvas::Draw(const Mat4&, std::span<Renderer* const>) {
    if (!mesh) mesh = std::make_unique<CanvasMesh>();
    // Covers canvases that `BuildChanges` passes over, such as those whose camera draws into a
    // texture.
    if (std::exchange(drawnRevision, revision) != revision) mesh->Build(Object());
    mesh->Draw();
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectTransform::Of(Object());
    // Nested canvases keep their own size, and an unchanged size is not set again.
    if (rect.Size() != Size() && IsRoot()) rect.SetSize(Size());
}

}  // namespace Engine
