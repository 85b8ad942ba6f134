#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace RecyclingScroll {

class RecyclingScrollRect;

/// A cell of a recycling scroll view. A subclass fills it for whichever item it is given.
class RecyclingScrollItem : public Engine::UiComponent, public Engine::IPointerClickHandler {
public:
    Engine::Event<> onClick;
    int itemIndex = -1;

    virtual void SetItemContents(RecyclingScrollRect& scrollRect, int index);
    /// The cell goes back to the pool.
    virtual void UnloadContent() {}

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void ScrollToSelf();
    void FixedAnchor();

protected:
    void Start() override { FixedAnchor(); }
};

}  // namespace RecyclingScroll
