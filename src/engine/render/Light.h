#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

enum class LightShadows { None, Soft };

/// A directional light that shines along its object's +z. Shaders see the one enabled last as `uLightDirection`.
class Light final : public Component {
public:
    static Light* Main() { return main.Get(); }

    /// Whether the things that cast a shadow show it.
    LightShadows shadows = LightShadows::None;

    Vec3 Direction() const { return GetTransform().Forward(); }

private:
    void OnEnable() override { main = this; }
    void OnDisable() override {
        if (Main() == this) main = nullptr;
    }

    static inline Ref<Light> main;
};

}  // namespace Engine
