#pragma once

#include "play/balls/PhysicObjectController.h"

/// The layers of the toys. None is the GUI's, so that a shared picture can leave the GUI out.
namespace Velmora::ToyLayers {

inline constexpr int PICTURE = 8;
inline constexpr int BUBBLES = 9;
inline constexpr int SLIME = 10;
inline constexpr int TOUCH_PLANE = 11;
inline constexpr int WALLS = 12;
inline constexpr int BALLS = PhysicObjectController::MAIN_COLLIDER_LAYER;
inline constexpr int HELD_BALLS = PhysicObjectController::SHOVER_COLLIDER_LAYER;

/// The toys' cameras draw in this order, all before the GUI's.
enum CameraDepth { GLASS_MASK = -40, GLASS_PROGRESS = -30, TOY = -20, OVER_TOY = -10 };

}  // namespace Velmora::ToyLayers
