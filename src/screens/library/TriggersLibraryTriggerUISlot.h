#pragma once

#include "engine/ui/Text.h"
#include "screens/slots/TriggerUISlot.h"

/// A row of a library column.
class TriggersLibraryTriggerUISlot final : public TriggerUISlot {
public:
    Engine::Ref<Engine::Text> nameText;
    Engine::Color defaultColor = Engine::WHITE;
    Engine::Color selectedColor = Engine::WHITE;
    float colorChangeDuration = 0.3f;

    void Init(TriggerRecord settings, float selectedScale) override;
    void Select(bool isImmediate) override;
    void Deselect(bool isImmediate) override;

    /// A hidden row also gives up its place in the column.
    void SetVisibleContent(bool isActive) { Object().SetActive(isActive); }

private:
    void TintName(Engine::Color color, bool isImmediate);

    Engine::Tween colorTween;
};
