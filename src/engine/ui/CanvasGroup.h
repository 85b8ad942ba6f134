#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Fades, and switches the touches of, its object and everything below it.
class CanvasGroup final : public UiComponent {
public:
    /// While off, buttons and the like below it do not respond.
    bool interactable = true;
    /// While off, touches pass through to whatever lies behind.
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    Appearance GetAppearance() const override { return {.alpha = alpha}; }

private:
    float alpha = 1;
};

}  // namespace Engine
