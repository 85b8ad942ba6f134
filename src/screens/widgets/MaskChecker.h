#pragma once

#include <cmath>

#include "engine/ui/Mask.h"

/// On a list's content: softens the list's edge only while the list is scrolled.
class MaskChecker final : public Engine::Component {
public:
    Engine::Ref<Engine::Mask> softMask;

private:
    static constexpr float LEAST_SCROLL = 15;

    void Start() override { startY = GetTransform().LocalPosition().y; }
    void Update() override { softMask->SetEnabled(std::abs(GetTransform().LocalPosition().y - startY) > LEAST_SCROLL); }

    float startY = 0;
};
