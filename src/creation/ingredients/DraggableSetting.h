#pragma once

#include "creation/ingredients/Ingredient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/ScrollRect.h"

namespace Velmora::Scripts::SlimeCreation::View {

namespace ExtensionMethod {
/// Takes each rectangle's local position for its lower left corner, whatever its pivot. They share a parent.
bool RectOverlaps(const Engine::RectTransform& a, const Engine::RectTransform& b);
}  // namespace ExtensionMethod

/// A cell of a sideways list whose icon can be lifted out and dropped on a zone. The icon always goes home again.
class DraggableSetting : public LockableIngridient, public Engine::IDragHandler {
public:
    void SetDragTarget(Engine::RectTransform& zone) { dragTarget = zone; }

    /// A drag that starts sideways is the list's.
    bool AcceptsDrag(const Engine::PointerEvent& event) const override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    /// At the end of every drag, and then, for a drop on the zone, `CompleteDragAndDrop`.
    virtual void EndDrag() = 0;
    virtual void CompleteDragAndDrop() = 0;

private:
    void OnEnable() override { scrollRect = Object().GetInParent<Engine::ScrollRect>(); }
    void OnDisable() override { ReturnHome(); }
    void LeaveHome();
    void ReturnHome();

    Engine::Ref<Engine::RectTransform> dragTarget;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::SceneObject> home;  ///< The icon's own parent, while it is away.
    Engine::Vec2 homePosition{0};           ///< Anchored, in its home.
    Engine::Vec2 startPosition{0};          ///< The same place, anchored beside the zone.
    bool isDragged = false;
    Engine::Tween slideHome;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
