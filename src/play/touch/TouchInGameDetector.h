#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Velmora::Scripts::Touches {

/// Sits on the play surface, behind the controls, and has touches polled for as long as a pointer presses it.
class TouchInGameDetector final : public Engine::Component,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler {
public:
    static inline Engine::Event<> InGameSurfaceTouchedEvent;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnDisable() override;

    std::vector<int> pressingPointers;
};

}  // namespace Velmora::Scripts::Touches
