#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "play/bubbles/Bubble.h"
#include "play/host/TriggerClearable.h"

namespace Trigger2DEffects::BubbleWrap {

/// Fills the screen with staggered rows of bubbles, and hands each touch to the bubble under it.
class BubbleWrapController final : public TriggerClearable {
public:
    Engine::Ref<Engine::Camera> cameraForBubbles;
    Engine::Template<Bubble> bubblePrefab;
    /// World units between neighbours; below zero, rows nest into each other.
    float verticalDistanceBetweenBubbles = 10;
    float horizontalDistanceBetweenBubbles = 10;

    void Reset() override { Refresh(); }
    void Refresh();
    /// From the first bubble, in world units. Odd rows start half a step further left.
    float GetXPosition(int column, int row) const { return pitch.x * (float(column) - float(row % 2) / 2); }
    float GetYPosition(int row) const { return pitch.y * float(row); }

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Bubble& AddBubble();
    void RouteTouch(TouchInfo& touch);

    Engine::Ref<Bubble::TapticEngine> tapticEngine;
    std::vector<Engine::Ref<Bubble>> bubbles;
    Engine::Vec2 pitch{0};
};

}  // namespace Trigger2DEffects::BubbleWrap
