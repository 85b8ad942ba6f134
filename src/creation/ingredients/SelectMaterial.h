#pragma once

#include "creation/ingredients/Ingredient.h"
#include "engine/assets/LazyAsset.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Velmora::Scripts::SlimeCreation::View {

struct ContainerForData {
    Engine::LazyAsset<Engine::Material> material;
    std::shared_ptr<Engine::Sprite> sprite;
};

/// A material's tile, which swells while it is the chosen one.
class SelectMaterial final : public LockableIngridient, public IIngredient<ContainerForData> {
public:
    /// The flag is set when the app chose it, and not the user.
    static inline Engine::Event<const ContainerForData&, bool> OnSelectEvent;

    Engine::Ref<Engine::Button> button;
    float scaleMultiplier = 1.4f;
    /// How much the cell widens while its tile is swollen, which keeps the gaps to its neighbours.
    float growth = 0;

    void Initialization(const ContainerForData& record) override;
    void Activate() { SelectClick(true); }
    void Deselect() { SetChosen(false); }

private:
    void Awake() override;
    void SelectClick(bool isAutomatic);
    void SetChosen(bool chosen);

    bool isActive = false;
    float restingWidth = 0;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
