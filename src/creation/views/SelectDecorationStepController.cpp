/*
 * Counts the packs dropped, shows the count against the limit, and adds each one to the slime and
 * to the recorded choice.
 */
#include "creation/views/SelectDecorationStepController.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void SelectDecorationStepController::OnEnable() {
    DragStep::OnEnable();
    // Drops append to this text, so it must start empty: ids a and b give ":a:b". The pack count,
    // by contrast, lasts from one showing to the next.
    choices.Chosen().clear();
    SetPackCount(currentCountPack);
}

void SelectDecorationStepController::OnDropped(const Record& decoration) {
    // At the limit a drop changes nothing.
    if (currentCountPack == maxDecorationPack) return;
    SetPackCount(currentCountPack + 1);
    slimeCreationController->AddDecoration({decoration.id});
    choices.Chosen() += ":" + decoration.id;
    ChangeStepCallback();
}

void SelectDecorationStepController::Clear() {
    SetPackCount(0);
    choices.Chosen().clear();
    slimeCreationController->ClearDecoration();
}

void SelectDecorationStepController::SetPackCount(int count) {
    currentCountPack = count;
    limitationLabel->SetText(fmt::format("{}/{}", count, maxDecorationPack));
}

}  // namespace Velmora::Scripts::SlimeCreation::View
