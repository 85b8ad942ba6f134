#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// A control. It sinks in the very frame that it is pressed, and is dimmed while it is switched off.
/// Touches reach it through a graphic, on its object or below, that is a raycast target.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    float pressedScale = 0.96f;

    void SetInteractable(bool value);
    /// Whether it and every canvas group above it allow it to respond.
    bool IsInteractable() const;

    Appearance GetAppearance() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool interactable = true;
    int pressCount = 0;
    float depression = 0;  ///< 1 while it is held, and then back to 0.
};

}  // namespace Engine
