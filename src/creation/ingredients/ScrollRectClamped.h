#pragma once

#include "engine/ui/ScrollRect.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// A sideways list that stays still while all of it fits.
class ScrollRectClamped final : public Engine::ScrollRect {
public:
    void SetHorizontalScroll() { horizontal = content->Size().x > GetRect().Size().x; }

    void OnInitializePotentialDrag(Engine::PointerEvent& event) override {
        ScrollRect::OnInitializePotentialDrag(event);
        SetHorizontalScroll();
    }
};

}  // namespace Velmora::Scripts::SlimeCreation::View
