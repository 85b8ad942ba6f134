#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

/// Makes a column's card solid in the middle of its scroll view, and half see-through from one column away.
class ColumnSpotlight final : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> card;

private:
    static constexpr float FAR_ALPHA = 0.5f;

    void Awake() override { view = Object().GetInParent<Engine::ScrollRect>()->GetRect(); }

    void LateUpdate() override {
        const Engine::RectTransform& rect = card->GetRect();
        const float columnsAway = std::abs(rect.Position().x - view->Position().x) / rect.Size().x;
        card->SetAlpha(std::lerp(1.0f, FAR_ALPHA, std::min(columnsAway, 1.0f)));
    }

    Engine::Ref<Engine::RectTransform> view;
};
