#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace OnBoarding {

/// Passes on the drags that begin on a tile, a pearl or the bottom panel, so that they turn the pages too.
class EventSenderThroghCanvases final : public Engine::Component, public Engine::IDragHandler {
public:
    static inline Engine::Event<const Engine::PointerEvent&> OnSubCanvasBeginDrag;
    static inline Engine::Event<const Engine::PointerEvent&> OnSubCanvasDrag;
    static inline Engine::Event<const Engine::PointerEvent&> OnSubCanvasEndDrag;

    void OnBeginDrag(const Engine::PointerEvent& pointer) override { OnSubCanvasBeginDrag.Raise(pointer); }
    void OnDrag(const Engine::PointerEvent& pointer) override { OnSubCanvasDrag.Raise(pointer); }
    void OnEndDrag(const Engine::PointerEvent& pointer) override { OnSubCanvasEndDrag.Raise(pointer); }
};

}  // namespace OnBoarding
