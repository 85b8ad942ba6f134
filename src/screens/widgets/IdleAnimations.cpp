/*
 * Starts an endless tween each time a component is enabled, unless playAnimation is off. The tween
 * is kept in the base class, whose OnDisable kills it.
 */
#include "screens/widgets/IdleAnimations.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

constexpr float TURN_SECONDS = 40;
constexpr int LEAST_FLOAT = 50;
constexpr int MOST_FLOAT = 100;
constexpr float QUICKEST_FLOAT_SECONDS = 3;
constexpr float SLOWEST_FLOAT_SECONDS = 5;

}  // namespace

void RotateAnimation::OnEnable() {
    if (!playAnimation) return;
    // A full turn in 40 seconds is 9 degrees a second; the linear ease keeps that speed even where
    // one loop meets the next.
    animation = Tween::RotateBy(GetTransform(), {0, 0, -360}, TURN_SECONDS)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::FOREVER, LoopType::Incremental);
}

void LevitationAnimation::OnEnable() {
    // Read before the early return, because OnDisable restores this height even when nothing was
    // animated.
    restingY = GetTransform().LocalPosition().y;
    const bool sinks = Random::Range(0, 2) == 1;
    const int offset = sinks ? Random::Range(-MOST_FLOAT, -LEAST_FLOAT) : Random::Range(LEAST_FLOAT, MOST_FLOAT);
    if (!playAnimation) return;
    const float seconds = Random::Range(QUICKEST_FLOAT_SECONDS, SLOWEST_FLOAT_SECONDS);
    // From a resting height of 200, an offset of -60 moves it between 200 and 140.
    animation = Tween::LocalMoveY(GetTransform(), restingY + float(offset), seconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

/// Without going back, it would wander further off each time it was shown.
void LevitationAnimation::OnDisable() {
    BaseAnimation::OnDisable();
    Vec3 position = GetTransform().LocalPosition();
    position.y = restingY;
    GetTransform().SetLocalPosition(position);
}
