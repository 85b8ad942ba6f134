#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "screens/library/TriggersLibraryTriggerUISlot.h"
#include "screens/scroll/RecyclingScrollItem.h"
#include "screens/scroll/RecyclingScrollRect.h"

/// Makes a column's card solid while its list rests on it, and half see-through from one rest away, where its names
/// are muted too.
class ColumnSpotlight final : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> card;

private:
    static constexpr float FAR_ALPHA = 0.5f;
    /// Ink at this opacity over white reads as the muted colour.
    static constexpr float FAR_NAME_ALPHA = 0.72f;

    void Awake() override {
        list = Object().GetInParent<RecyclingScroll::RecyclingScrollRect>();
        cell = Object().GetInParent<RecyclingScroll::RecyclingScrollItem>();
    }

    void LateUpdate() override {
        const float away = list && cell ? std::min(list->StepsFromRest(cell->itemIndex), 1.0f) : 0.0f;
        card->SetAlpha(std::lerp(1.0f, FAR_ALPHA, away));
        // The rows are the card's children, made and remade as the column is filled.
        for (const auto& child : card->Object().Children()) {
            const auto slot = child->Get<TriggersLibraryTriggerUISlot>();
            if (!slot || !slot->nameText) continue;
            if (const auto names = slot->nameText->Object().Get<Engine::CanvasGroup>())
                names->SetAlpha(std::lerp(1.0f, FAR_NAME_ALPHA, away));
        }
    }

    Engine::Ref<RecyclingScroll::RecyclingScrollRect> list;
    Engine::Ref<RecyclingScroll::RecyclingScrollItem> cell;
};
