#pragma once

#include <array>
#include <span>
#include <vector>

#include "content/settings/MeshDeformerSettings.h"

/// The slime's arithmetic: vertices on damped springs, in the deformer's local space.
class SpringField {
public:
    struct Push {
        Engine::Vec3 point;
        Engine::Vec3 impulse;  ///< Force times time.
    };

    enum class Instructions { Baseline, Avx2 };
    /// The fastest that this processor has.
    static Instructions BestInstructions();

    SpringField() = default;
    explicit SpringField(std::span<const Engine::Vec3> rest);

    /// Each push speeds up every vertex, the less the further away it is. One that is not finite is skipped.
    void Apply(std::span<const Push> pushes, float uniformScale, Instructions instructions = BestInstructions());

    /// Moves the vertices on by one frame, in several equal steps when one would be unstable. `values` are tamed.
    void Step(const DeformerValues& values, float seconds);

    void CopyPositions(std::span<Engine::Vec3> positions) const;

    static constexpr int LANES = 8;
    /// Eight vectors with one array per coordinate, the shape that vector instructions want.
    struct alignas(32) Pack {
        std::array<float, LANES> x{}, y{}, z{};
    };
    struct Vertices {
        Pack rest, position, velocity;
    };

private:
    std::vector<Vertices> groups;
};
