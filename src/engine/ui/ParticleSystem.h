#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Sprites that appear at random places in its rectangle, drift, and swell and fade over their lives.
/// Each pair of values is a range to draw from.
class ParticleSystem final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool playOnAwake = false;
    float ratePerSecond = 4;
    Vec2 lifeSeconds{1.5f, 2.5f};
    Vec2 size{24, 48};
    Vec2 minVelocity{-12, 8};
    Vec2 maxVelocity{12, 40};

    /// Both also reach the systems below this one. `Stop` clears the live particles too.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float life;
        float age = 0;
    };

    void Awake() override { playing |= playOnAwake; }
    void Update() override;
    void Build(Drawing& drawing) override;
    float Overhang() const override;
    void Emit();

    std::vector<Particle> particles;
    float owed = 0;
    bool playing = false;
};

}  // namespace Engine
