#pragma once

#include "engine/ui/UiComponent.h"

/// The room that a list leaves for a notched screen. This platform has none, so the cell collapses.
class IphoneXCellOffset final : public Engine::UiComponent {
    void OnEnable() override {
        UiComponent::OnEnable();
        GetRect().SetSizeDelta({GetRect().SizeDelta().x, 0});
    }
};
