/*
 * Lifts an icon out of its list, moves it with the pointer and brings it home again. While it is
 * away, it is a sibling of the drop zone and `home` is set; `LeaveHome` and `ReturnHome` are the
 * two ends of that state.
 */
#include "creation/ingredients/DraggableSetting.h"

#include "engine/ui/Canvas.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {
namespace {

constexpr float SLIDE_HOME_SECONDS = 0.48f;
constexpr float SHALLOWEST_LIFT = 0.6f;  // Rise over run. From the list's far end the way to the zone is a diagonal.

}  // namespace

bool ExtensionMethod::RectOverlaps(const RectTransform& a, const RectTransform& b) {
    return Rect{a.LocalPosition(), a.Size()}.Overlaps({b.LocalPosition(), b.Size()});
}

// A move of 100 across needs more than 60 up or down to count as a lift. Both directions pass,
// because the distances are absolute.
bool DraggableSetting::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    return moved.y > moved.x * SHALLOWEST_LIFT;
}

void DraggableSetting::OnBeginDrag(const PointerEvent&) {
    isDragged = true;
    slideHome.Kill();
    // An icon caught while sliding back has not reached its cell, so the places saved at the first
    // lift must stand.
    if (!home) LeaveHome();
}

void DraggableSetting::OnDrag(const PointerEvent& event) {
    if (!isDragged) return;
    image->GetRect().SetPosition({Canvas::ScreenToWorld(event.position), 0});
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
}

void DraggableSetting::OnEndDrag(const PointerEvent& event) {
    if (!isDragged) return;
    // Moves the icon to the release point first, since the overlap test below reads its position.
    OnDrag(event);
    isDragged = false;
    EndDrag();
    if (ExtensionMethod::RectOverlaps(image->GetRect(), *dragTarget)) {
        // Goes first, so that whoever handles the drop finds the icon back in its cell and the
        // list enabled.
        ReturnHome();
        return CompleteDragAndDrop();
    }
    slideHome = Tween::AnchorPos(image->GetRect(), startPosition, SLIDE_HOME_SECONDS);
    slideHome.SetEase(Ease::OutQuint).OnComplete(this, [this] { ReturnHome(); });
}

void DraggableSetting::LeaveHome() {
    home = image->Object().Parent();
    homePosition = image->GetRect().AnchoredPosition();
    image->Object().SetParent(*dragTarget->Object().Parent(), true);
    startPosition = image->GetRect().AnchoredPosition();
}

void DraggableSetting::ReturnHome() {
    if (!home) return;
    isDragged = false;
    slideHome.Kill();
    image->Object().SetParent(*std::exchange(home, nullptr));
    image->GetRect().SetAnchoredPosition(homePosition);
    scrollRect->SetEnabled(true);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
