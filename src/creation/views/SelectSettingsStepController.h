/*
 * Adds each dropped feel to the slime's parameters and lists its key in the recorded choice.
 */
#pragma once

#include "creation/views/DragStep.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The feel step: each drop nudges some of the slime's numbers.
class SelectSettingsStepController final : public DragStep<DragMaterialSettings> {
public:
    void Clear() override {
        choices.Chosen().clear();
        slimeCreationController->ClearTriggerParameters();
    }

private:
    void OnEnable() override {
        DragStep::OnEnable();
        // The list starts empty on each showing, because drops append to it.
        choices.Chosen().clear();
    }

    void OnDropped(const Record& feel) override {
        slimeCreationController->UpdateTriggerParameters(feel.forSettingses);
        // The colon follows each key, so keys a and b give "a:b:".
        choices.Chosen() += feel.localizationKey + ":";
        ChangeStepCallback();
    }
};

}  // namespace Velmora::Scripts::SlimeCreation::View
