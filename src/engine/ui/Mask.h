#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Hides, and keeps touches from, whatever its object's children have outside its rectangle.
/// A picture that only needs round corners has `Image::SetCornerRadius`, which is cheaper.
class Mask final : public UiComponent {
public:
    float cornerRadius = 0;
    /// Over how many units the children fade out toward the sides (x) and toward the top and bottom (y).
    Vec2 softness{0};
};

}  // namespace Engine
