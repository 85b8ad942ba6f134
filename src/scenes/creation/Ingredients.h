#pragma once

#include "creation/ingredients/DraggableIngredients.h"

/// What the three dragging steps offer, in the order shown.
namespace Velmora::Ingredients {

std::vector<Scripts::SlimeCreation::View::FeelContainer> Feels();
std::vector<Scripts::SlimeCreation::View::DragColorContainer> Colours();
std::vector<Scripts::SlimeCreation::View::DecorationUiContainer> Decorations();

}  // namespace Velmora::Ingredients
