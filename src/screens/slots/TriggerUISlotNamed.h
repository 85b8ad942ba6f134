#pragma once

#include "engine/ui/Text.h"
#include "screens/slots/TriggerUISlot.h"

/// A slot with the trigger's name beside it.
class TriggerUISlotNamed : public TriggerUISlot {
public:
    Engine::Ref<Engine::Text> triggerName;

    void Init(TriggerRecord settings, float selectedScale) override;

protected:
    void UpdateLockImage(bool isForcibly) override;
};

/// Shows a trigger's translated name, which follows the translation table, or else the name that it was given.
void ShowTriggerName(Engine::Text& label, const TriggerUISettingsBase& trigger);
