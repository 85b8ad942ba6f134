/*
 * Simulates a grid of points held to their rest positions by damped springs. Push changes only
 * velocities, so its effect on positions appears at the next Step. The three vectors share one
 * index per vertex.
 */
#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "content/settings/MeshDeformerSettings.h"

/// The slime's rules written vertex by vertex, with no thought for speed: the yardstick of the tests and the benchmark.
struct PlainSlime {
    DeformerValues values;
    std::vector<Engine::Vec3> rest, displaced, velocities;

    PlainSlime(const DeformerValues& values, std::span<const Engine::Vec3> grid)
        : values(values), rest(grid.begin(), grid.end()), displaced(rest), velocities(rest.size(), Engine::Vec3(0)) {}

    void Push(Engine::Vec3 point, Engine::Vec3 force, float dt) {
        const Engine::Vec3 direction = Engine::Normalized(force);
        const float strength = glm::length(force);
        for (size_t i = 0; i < rest.size(); ++i) {
            // The push fades with distance: at scale 1, a vertex 1 unit away has an offset of 2,
            // so it gets 1/5 of the full strength.
            const Engine::Vec3 offset = 2.0f * (displaced[i] - point) * values.uniformScale;
            velocities[i] += direction * (dt * strength / (glm::dot(offset, offset) + 1));
        }
    }

    bool IsPinned(Engine::Vec3 point) const {
        const auto near = [](float a, float b) { return std::abs(a - b) < 0.1f; };
        return near(point.x, 0) || near(point.x, float(values.xSize) * values.gridResolution) || near(point.z, 0) ||
               near(point.z, float(values.zSize) * values.gridResolution);
    }

    void Step(float dt) {
        for (size_t i = 0; i < rest.size(); ++i) {
            // Judged by the rest position, so border vertices stay put even though Push gives them
            // velocity.
            if (IsPinned(rest[i])) continue;
            Engine::Vec3 stretch = (displaced[i] - rest[i]) * values.uniformScale;
            // Within this distance the spring does not pull, and only damping slows the vertex.
            if (glm::length(stretch) < values.deformationDist) stretch = Engine::Vec3(0);
            velocities[i] -= stretch * values.springForce * dt;
            velocities[i] *= 1 - values.damping * dt;
            // Uses the velocity just updated; moving this step earlier would change the results.
            displaced[i] += velocities[i] * (dt / values.uniformScale);
        }
    }
};
