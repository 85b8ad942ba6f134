#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {
class RectTransform;
}

/// Lets five fingers wipe a misted pane, by stamping an eraser into the mask that the pane's material reads.
/// It sits beside the camera that draws into the mask, and reads the fingers itself, wherever they land.
class WetGlassFX final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> mainCamera;    ///< Shows the pane.
    Engine::Ref<Engine::Camera> renderCamera;  ///< Clears nothing and sees nothing, so the stamps add up.
    Engine::Ref<Engine::RectTransform> surface;
    std::shared_ptr<Engine::Material> scratchSurface;  ///< Gets the mask as `_MaskTex`.
    std::shared_ptr<Engine::Material> progress;        ///< Gets the mask as `_MainTex`.
    std::shared_ptr<Engine::Material> eraser;          ///< A stamp is as many surface units as its texture has pixels.
    /// Mask pixels to a surface unit. A stroke's cost grows with the cube of it.
    float maskResolution = 1;

    bool IsScratching() const;
    /// It draws only while a finger wipes.
    bool AddPostRenderPrint(uint64_t&) const override { return !renderTexture || !IsScratching(); }
    /// Mists the whole pane. Fingers that are down wipe no more until they are lifted.
    void CreateRenderTexture();
    void Reset() { CreateRenderTexture(); }

private:
    /// Positions are mask pixels.
    struct TouchContainer {
        bool isDown = false;
        bool isScratching = false;
        bool isStartPosition = true;  ///< Which end of the segment the next point replaces.
        Engine::Vec2 eraseStartPosition{0};
        Engine::Vec2 eraseEndPosition{0};
    };

    void Update() override;
    void OnPostRender() override;
    void OnScratch(Engine::Vec2 screenPosition, TouchContainer& finger) const;
    void AddStamps(const TouchContainer& finger);

    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::array<TouchContainer, 5> touchContainers;
    std::vector<Engine::Graphics::Quad> stamps;
};
