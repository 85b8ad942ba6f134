/*
 * Records a colour as chosen whenever its drag ends, but passes it to the slime only on a
 * completed drop.
 */
#pragma once

#include "creation/views/DragStep.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The colour step: each drop replaces the slime's colour.
class SelectColorStepController final : public DragStep<DragColorSetting> {
public:
    void Clear() override {
        // Puts the base name back as the recorded choice before the slime's colour is cleared.
        DragStep::Clear();
        slimeCreationController->ClearColor();
    }

private:
    void OnDragEnded(const Record& colour) override {
        DragStep::OnDragEnded(colour);
        choices.Chosen() = colour.localizationKey;
    }

    void OnDropped(const Record& colour) override {
        slimeCreationController->UpdateColorSettings(colour.color, colour.intensive);
        ChangeStepCallback();
    }
};

}  // namespace Velmora::Scripts::SlimeCreation::View
