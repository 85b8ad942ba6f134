#pragma once

#include "engine/render/Material.h"

/// Lays a photo over the slime without distorting it: it covers the 3:4 surface, and what is too much is cut equally
/// from both sides.
struct PhotoCropper {
    static constexpr float TILING_SCALE = 2;  ///< The slime's texture coordinates only run to a half.
    static constexpr float BASE_X_COEFF = 0.75f;
    static constexpr float BASE_Y_COEFF = 1;
    static constexpr float BASE_ASPECT = 4.0f / 3;

    static void ScaleMainTexture(Engine::Material& material, int textureWidth, int textureHeight) {
        const float aspect = float(textureHeight) / float(textureWidth);
        Engine::Vec2 scale = Engine::Vec2(BASE_X_COEFF * aspect, BASE_Y_COEFF) * TILING_SCALE;
        if (aspect >= BASE_ASPECT) scale /= aspect / BASE_ASPECT;
        material.SetMainTextureTiling(scale, (TILING_SCALE - scale) / TILING_SCALE / 2.0f);
    }

    static void ReturnDefaultScale(Engine::Material& material) { material.SetMainTextureTiling({1, 1}, {0, 0}); }
};
