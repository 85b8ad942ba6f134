#pragma once

#include "screens/widgets/BaseAnimation.h"

/// Turns slowly clockwise.
class RotateAnimation final : public BaseAnimation {
    void OnEnable() override;
};

/// Floats up or down and back, with a height and a pace of its own each time it is enabled.
class LevitationAnimation final : public BaseAnimation {
    void OnEnable() override;
    void OnDisable() override;

    float restingY = 0;
};
