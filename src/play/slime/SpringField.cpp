/*
 * Moves a slime's vertices as damped springs, each tied to its own rest position and to no
 * neighbour. Apply turns pushes into velocity by distance, Step moves the positions, and
 * CopyPositions hands them out. The vertices lie in groups of LANES, which suits vector
 * instructions. Positions are in local units, but velocities are in units scaled by uniformScale.
 */
#include "play/slime/SpringField.h"

#include <algorithm>
#include <cmath>

namespace {

using Pack = SpringField::Pack;
using Pushes = std::span<const SpringField::Push>;
constexpr int LANES = SpringField::LANES;

constexpr float LONGEST_STEP_SECONDS = 1.0f / 30;
constexpr float MOST_DAMPING_PER_STEP = 0.5f;
constexpr int MOST_STEPS = 8;
constexpr float PIN_TOLERANCE = 0.1f;

// A single NaN or infinity would spread to the velocity of every vertex. Values whose squares
// overflow are refused as well.
bool IsFinite(const SpringField::Push& push) {
    return std::isfinite(glm::dot(push.point, push.point) + glm::dot(push.impulse, push.impulse));
}

/// `reach` is the squared distance at which a push has half its strength.
/// Inlined into each caller, so that it is compiled once per instruction set.
[[gnu::always_inline]] inline void ApplyPushes(std::span<SpringField::Vertices> groups, Pushes pushes, float reach) {
    // A copy, so that writes to the velocities cannot alter it and the compiler need not reload
    // it.
    for (const SpringField::Push push : pushes) {
        if (!IsFinite(push)) continue;
        const Engine::Vec3 impulse = push.impulse * reach;
        for (auto& [rest, position, velocity] : groups) {
#pragma GCC unroll 2
            for (int i = 0; i < LANES; ++i) {
                const float x = position.x[i] - push.point.x;
                const float y = position.y[i] - push.point.y;
                const float z = position.z[i] - push.point.z;
                // With the factor above, this makes reach / (squared distance + reach). At reach
                // 0.25 a vertex gets the full impulse at distance 0, half at 0.5 and a fifth at 1.
                const float share = 1 / (x * x + y * y + z * z + reach);
                velocity.x[i] += impulse.x * share;
                velocity.y[i] += impulse.y * share;
                velocity.z[i] += impulse.z * share;
            }
        }
    }
}

#ifdef __x86_64__
// May be called only on a processor that has both, or it stops at an illegal instruction.
[[gnu::target("avx2,fma")]]
#endif
void ApplyPushesWithAvx2(std::span<SpringField::Vertices> groups, Pushes pushes, float reach) {
    ApplyPushes(groups, pushes, reach);
}

void SpringStep(SpringField::Vertices& vertices, const DeformerValues values, float seconds) {
    const float width = float(values.xSize) * values.gridResolution;
    const float depth = float(values.zSize) * values.gridResolution;
    const float deadZone = values.deformationDist * values.deformationDist;
    const float kept = 1 - values.damping * seconds;
    auto& [rest, position, velocity] = vertices;
    for (int i = 0; i < LANES; ++i) {
        const float fromPin = std::min(
            {std::abs(rest.x[i]), std::abs(rest.x[i] - width), std::abs(rest.z[i]), std::abs(rest.z[i] - depth)});
        // The rim stays at rest and holds the slime in place. With cells of 0.5, only the
        // outermost vertices lie within 0.1 of an edge.
        if (fromPin < PIN_TOLERANCE) continue;
        const float x = (position.x[i] - rest.x[i]) * values.uniformScale;
        const float y = (position.y[i] - rest.y[i]) * values.uniformScale;
        const float z = (position.z[i] - rest.z[i]) * values.uniformScale;
        // A dent smaller than deformationDist is not pulled back, so it can stay; only damping
        // acts on it.
        const float pull = x * x + y * y + z * z < deadZone ? 0 : values.springForce * seconds;
        velocity.x[i] = (velocity.x[i] - x * pull) * kept;
        velocity.y[i] = (velocity.y[i] - y * pull) * kept;
        velocity.z[i] = (velocity.z[i] - z * pull) * kept;
        // A slime left alone slows for ever, into the subnormal numbers that processors handle a hundred times slower.
        if (std::abs(velocity.x[i]) + std::abs(velocity.y[i]) + std::abs(velocity.z[i]) < 1e-12f) {
            velocity.x[i] = velocity.y[i] = velocity.z[i] = 0;
        }
        position.x[i] += velocity.x[i] * (seconds / values.uniformScale);
        position.y[i] += velocity.y[i] * (seconds / values.uniformScale);
        position.z[i] += velocity.z[i] * (seconds / values.uniformScale);
    }
}

}  // namespace

SpringField::Instructions SpringField::BestInstructions() {
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return Instructions::Avx2;
#endif
    return Instructions::Baseline;
}

// Rounds up, so the last group may have spare lanes, which CopyPositions must not be asked for.
SpringField::SpringField(std::span<const Engine::Vec3> rest) : groups((rest.size() + LANES - 1) / LANES) {
    for (size_t i = 0; i < rest.size(); ++i) {
        Pack& pack = groups[i / LANES].rest;
        pack.x[i % LANES] = rest[i].x;
        pack.y[i % LANES] = rest[i].y;
        pack.z[i % LANES] = rest[i].z;
    }
    for (Vertices& group : groups) group.position = group.rest;
}

void SpringField::Apply(Pushes pushes, float uniformScale, Instructions instructions) {
    // A uniformScale of 1 gives 0.25, so half strength at distance 0.5; a scale of 2 gives 0.0625,
    // so half at 0.25.
    const float reach = 1 / (4 * uniformScale * uniformScale);
    if (instructions == Instructions::Avx2) {
        ApplyPushesWithAvx2(groups, pushes, reach);
    } else {
        ApplyPushes(groups, pushes, reach);
    }
}

void SpringField::Step(const DeformerValues& values, float seconds) {
    // Keeps the damping of one step from taking more than half the velocity. Damping 20 allows
    // 0.025 s, so a frame of 1/30 s runs as two steps.
    const float longest = std::min(LONGEST_STEP_SECONDS, MOST_DAMPING_PER_STEP / std::max(values.damping, 1.0f));
    // The slack keeps a frame that is exactly one step long from being split by rounding.
    const int steps = std::clamp(int(std::ceil(seconds / longest - 1e-3f)), 1, MOST_STEPS);
    // A frame of 1 s at damping 5 would need 30 steps but gets 8 of 1/30 s, so the slime falls
    // behind instead of taking longer steps.
    const float stepSeconds = std::min(seconds / float(steps), longest);
    // No group depends on another, so each can run through all its steps before the next begins.
    for (Vertices& group : groups) {
        for (int step = 0; step < steps; ++step) SpringStep(group, values, stepSeconds);
    }
}

void SpringField::CopyPositions(std::span<Engine::Vec3> positions) const {
    for (size_t i = 0; i < positions.size(); ++i) {
        const Pack& pack = groups[i / LANES].position;
        positions[i] = {pack.x[i % LANES], pack.y[i % LANES], pack.z[i % LANES]};
    }
}
