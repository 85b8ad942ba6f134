#pragma once

#include "creation/ingredients/SelectMaterial.h"
#include "creation/views/SlimeCreationBaseStep.h"
#include "engine/core/Worker.h"
#include "engine/ui/Text.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The first step: a row of tiles, of which the first is chosen to begin with.
class SelectMaterialStepController final : public SlimeCreationBaseStep {
public:
    Engine::Ref<Engine::Text> materialLabel;
    Engine::Template<SelectMaterial> prefab;
    Engine::Ref<Engine::SceneObject> parent;
    std::vector<ContainerForData> configList;

    Engine::Transform& FirstIngredientTransform() const override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnSelect(const ContainerForData& chosen, bool isAutomatic);

    std::vector<Engine::Ref<SelectMaterial>> availableMaterialList;
    Engine::Worker preloader;  ///< Decodes the materials' pictures before their tiles are tapped.
};

}  // namespace Velmora::Scripts::SlimeCreation::View
