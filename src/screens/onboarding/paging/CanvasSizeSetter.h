#pragma once

#include "engine/ui/UiComponent.h"

namespace OnBoarding {

/// Keeps a page as large as the root canvas, placed from the strip's left edge.
class CanvasSizeSetter final : public Engine::UiComponent {
public:
    void Init(Engine::RectTransform& parentRectTransform) {
        parentCanvasTransform = parentRectTransform;
        GetRect().SetAnchors({0, 0.5f}, {0, 0.5f});
        Update();
    }

private:
    void Update() override {
        if (parentCanvasTransform) GetRect().SetSizeDelta(parentCanvasTransform->Size());
    }

    Engine::Ref<Engine::RectTransform> parentCanvasTransform;
};

}  // namespace OnBoarding
