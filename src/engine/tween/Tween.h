#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Transform;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a value moving over scaled time. The move runs on without it, until it ends or its target dies.
/// It reads its starting value at its first step, after any delay. Of two on one value, the newer is applied last.
class Tween {
public:
    static constexpr int FOREVER = -1;

    /// Calls `begin` before the first step, then `apply` with the eased share of the way.
    static Tween Run(Owner target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

    /// Moves whatever `get(target)` reads and `set(target, value)` writes; both may be methods.
    template <class Target, class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get, Target&>>>
    static Tween To(Target& target, Get get, Set set, std::type_identity_t<Value> end, float seconds) {
        auto start = std::make_shared<Value>();
        return Run(
            &target, seconds, [&target, get, start] { *start = std::invoke(get, target); },
            [&target, set, start, end](float t) { std::invoke(set, target, *start * (1 - t) + end * t); });
    }

    /// Moves one coordinate of a vector and leaves the others free.
    template <class Target, class Get, class Set>
    static Tween AxisTo(Target& target, Get get, Set set, int axis, float end, float seconds) {
        const auto setAxis = [get, set, axis](Target& self, float value) {
            auto vector = std::invoke(get, self);
            vector[axis] = value;
            std::invoke(set, self, vector);
        };
        return To(
            target, [get, axis](Target& self) { return std::invoke(get, self)[axis]; }, setAxis, end, seconds);
    }

    template <class Target>
    static Tween Fade(Target& target, float alpha, float seconds) {
        return To(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
    }
    template <class Target>
    static Tween Tint(Target& target, Color color, float seconds) {
        return To(target, &Target::GetColor, &Target::SetColor, color, seconds);
    }
    template <class Rectangle>
    static Tween AnchorPos(Rectangle& rect, Vec2 position, float seconds) {
        return To(rect, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition, position, seconds);
    }
    template <class Rectangle>
    static Tween AnchorPosX(Rectangle& rect, float x, float seconds) {
        return AxisTo(rect, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition, 0, x, seconds);
    }

    static Tween Move(Transform& transform, Vec3 worldPosition, float seconds);
    static Tween LocalMoveY(Transform& transform, float y, float seconds);
    static Tween Scale(Transform& transform, float scale, float seconds);
    /// Turns about the object's own axes, by any number of degrees.
    static Tween RotateBy(Transform& transform, Vec3 degrees, float seconds);

    /// An empty timeline, to be filled with `Append` and `Join` before its first step.
    static Tween Sequence(Owner owner);
    Tween& Append(const Tween& next);
    /// Starts together with the one appended last.
    Tween& Join(const Tween& companion);

    /// `Ease::OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(Owner owner, std::function<void()> call);
    /// Called on `Kill`, and after the completion call.
    Tween& OnKill(Owner owner, std::function<void()> call);

    bool IsActive() const;
    /// Stops where it stands.
    void Kill();
    /// Runs again from the same starting value, delay included.
    void Restart();

    /// For the frame loop.
    static void UpdateAll(float seconds);
    static std::unique_ptr<RunPart> MakeRunState();

    struct State;

private:
    std::weak_ptr<State> state;
};

}  // namespace Engine
