/*
 * Shows one material as a tile and animates it between resting and chosen. A tap and `Activate`
 * take the same path and differ only in the flag that the event carries.
 */
#include "creation/ingredients/SelectMaterial.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {
namespace {

constexpr float SCALE_SECONDS = 0.2f;

}  // namespace

void SelectMaterial::Awake() {
    // Measured once, before any growth, so that repeated choices do not add up.
    restingWidth = RectTransform::Of(Object()).Size().x;
    button->onClick.Add(this, [this] { SelectClick(false); });
}

void SelectMaterial::Initialization(const ContainerForData& record) {
    IIngredient::Initialization(record);
    Object().name = record.material.Name();
    image->SetSprite(record.sprite);
}

void SelectMaterial::SelectClick(bool isAutomatic) {
    if (isActive) return;
    // Raised while this tile still counts as unchosen, so a listener may deselect every tile
    // without undoing this choice.
    OnSelectEvent.Raise(Data(), isAutomatic);
    SetChosen(true);
}

void SelectMaterial::SetChosen(bool chosen) {
    if (std::exchange(isActive, chosen) == chosen) return;
    Tween::Scale(image->GetTransform(), chosen ? scaleMultiplier : 1, SCALE_SECONDS);
    RectTransform& cell = RectTransform::Of(Object());
    using SetSize = void (RectTransform::*)(Vec2);
    Tween::AxisTo(cell, &RectTransform::Size, SetSize(&RectTransform::SetSize), HORIZONTAL,
                  restingWidth + (chosen ? growth : 0), SCALE_SECONDS);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
