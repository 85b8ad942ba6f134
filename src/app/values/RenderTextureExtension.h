#pragma once

#include "engine/render/Graphics.h"

namespace RenderTextureExtension {

/// To transparent black, depth included.
inline void Clear(const Engine::RenderTexture& texture) {
    if (!Engine::Graphics::IsAvailable()) return;
    const Engine::Graphics::TargetScope target(&texture);
    Engine::Graphics::Clear(Engine::CLEAR);
}

}  // namespace RenderTextureExtension
