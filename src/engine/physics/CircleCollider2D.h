#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A disc in the world's x and y that can be found by a point.
class CircleCollider2D final : public Component {
public:
    /// Of the enabled discs on those layers that hold the point, the one whose centre is nearest; or null.
    static CircleCollider2D* OverlapPoint(Vec2 point, LayerMask layers);

    float radius = 0.5f;

private:
    void OnEnable() override { all.push_back(this); }
    void OnDisable() override { std::erase(all, this); }

    static inline std::vector<CircleCollider2D*> all;
};

}  // namespace Engine
