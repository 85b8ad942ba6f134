/*
 * Simulates and draws short-lived sprites. While playing, each update ages and moves the
 * particles, drops the expired, emits those that are due and marks the geometry for redrawing.
 * `Build` then derives size and opacity from age alone, so a particle stores neither.
 */
#include "engine/ui/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/detail/Drawing.h"

namespace Engine {
namespace {

Vec2 RandomBetween(Vec2 min, Vec2 max) {
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->playing = true;
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->playing = false;
        system->particles.clear();
        system->MarkGeometryDirty();
    }
}

void ParticleSystem::Update() {
    if (!playing) return;
    for (Particle& particle : particles) {
        particle.age += Time::Delta();
        particle.position += particle.velocity * Time::Delta();
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // The fraction left over carries to the next frame. At 4 a second and frames of 0.1 s, 0.4 is
    // added each time; the third frame reaches 1.2, emits one and keeps 0.2.
    for (owed += ratePerSecond * Time::Delta(); owed >= 1; --owed) Emit();
    MarkGeometryDirty();
}

void ParticleSystem::Emit() {
    const Rect area = GetRect().LocalRect();
    particles.push_back({RandomBetween(area.min, area.Max()), RandomBetween(minVelocity, maxVelocity),
                         Random::Range(size.x, size.y), Random::Range(lifeSeconds.x, lifeSeconds.y)});
}

void ParticleSystem::Build(Drawing& drawing) {
    if (!sprite) return;
    UiMesh& mesh = drawing.AddLayer({sprite->texture.get()});
    for (const Particle& particle : particles) {
        // Runs from 0 at birth to 1 at mid-life and back, so a particle starts at half its size
        // and transparent, and is full and opaque halfway.
        const float bloom = std::sin(std::numbers::pi_v<float> * particle.age / particle.life);
        const Vec2 extent(particle.size * (1 + bloom) / 2);
        mesh.AddRect({particle.position - extent / 2.0f, extent}, sprite->Uv(), WithAlpha(WHITE, bloom));
    }
}

float ParticleSystem::Overhang() const {
    // A bound on the reach beyond the rectangle: the largest size plus the longest drift. The
    // default values give 48 + 41.8 * 2.5, about 152.
    return size.y + glm::length(glm::max(glm::abs(minVelocity), glm::abs(maxVelocity))) * lifeSeconds.y;
}

}  // namespace Engine
