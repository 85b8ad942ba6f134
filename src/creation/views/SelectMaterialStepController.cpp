/*
 * Builds a tile for each material and, on a selection, deselects the other tiles, updates the
 * slime and shows the name. Selections arrive through an event of the tile type, heard only while
 * the step is enabled.
 */
#include "creation/views/SelectMaterialStepController.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void SelectMaterialStepController::Awake() {
    for (const ContainerForData& record : configList) {
        availableMaterialList.emplace_back(Instantiate(prefab, *parent))->Initialization(record);
        // The job captures its own copy of the material's handle, and the result of Get is
        // dropped: the call is made just for the loading.
        preloader.Run([material = record.material] { material.Get(); });
    }
}

void SelectMaterialStepController::OnEnable() {
    SlimeCreationBaseStep::OnEnable();
    SelectMaterial::OnSelectEvent.Add(this, &SelectMaterialStepController::OnSelect);
}

void SelectMaterialStepController::Start() {
    // Done in Start, not Awake, so that OnSelect is already subscribed when the first tile is
    // activated.
    if (!availableMaterialList.empty()) availableMaterialList.front()->Activate();
}

void SelectMaterialStepController::OnDisable() {
    SelectMaterial::OnSelectEvent.Remove(this);
    SlimeCreationBaseStep::OnDisable();
}

Transform& SelectMaterialStepController::FirstIngredientTransform() const {
    return availableMaterialList.empty() ? GetTransform() : availableMaterialList.front()->GetTransform();
}

void SelectMaterialStepController::OnSelect(const ContainerForData& chosen, bool isAutomatic) {
    const std::string& name = chosen.material.Name();
    for (const auto& tile : availableMaterialList) {
        // Tiles are told apart by the name of their material, so the chosen one stays selected.
        if (tile->Data().material.Name() != name) tile->Deselect();
    }
    if (const auto material = chosen.material.Get()) {
        // The slime gets a copy, so changes to its material do not reach the one that Get
        // returned.
        slimeCreationController->UpdateMaterial(std::make_shared<Material>(*material));
    }
    materialLabel->SetTerm(name);
    // An automatic choice dresses the slime but is not counted, recorded or reported as a step
    // done.
    if (isAutomatic) return;
    choices.CountTry();
    choices.Chosen() = name;
    ChangeStepCallback();
}

}  // namespace Velmora::Scripts::SlimeCreation::View
