#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "screens/library/TriggersLibraryTriggerUISlot.h"

/// Makes a column's card solid in the middle of its scroll view, and half see-through from one column away, where
/// its names are muted too.
class ColumnSpotlight final : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> card;

private:
    static constexpr float FAR_ALPHA = 0.5f;
    /// Ink at this opacity over white reads as the muted colour.
    static constexpr float FAR_NAME_ALPHA = 0.72f;

    void Awake() override { view = Object().GetInParent<Engine::ScrollRect>()->GetRect(); }

    void LateUpdate() override {
        const Engine::RectTransform& rect = card->GetRect();
        const float away = std::min(std::abs(rect.Position().x - view->Position().x) / rect.Size().x, 1.0f);
        card->SetAlpha(std::lerp(1.0f, FAR_ALPHA, away));
        // The rows are the card's children, made and remade as the column is filled.
        for (const auto& child : card->Object().Children()) {
            const auto slot = child->Get<TriggersLibraryTriggerUISlot>();
            if (!slot || !slot->nameText) continue;
            if (const auto names = slot->nameText->Object().Get<Engine::CanvasGroup>())
                names->SetAlpha(std::lerp(1.0f, FAR_NAME_ALPHA, away));
        }
    }

    Engine::Ref<Engine::RectTransform> view;
};
