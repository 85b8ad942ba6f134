/*
 * Keeps one endless scale tween on a target transform; stopping it kills the tween and sets the
 * scale to 1.
 */
#include "screens/widgets/TweenScaler.h"

#include "engine/scene/Transform.h"

using namespace Engine;

void TweenScaler::ActivateScaler(bool isForceRestart) {
    if (tweener.IsActive() && !isForceRestart) return tweener.Restart();
    tweener.Kill();
    tweener =
        Tween::Scale(*targetTransform, scaleCoeff, scaleDuration).SetDelay(delay).SetLoops(Tween::FOREVER, loopType);
    isUseCustomAnimationCurve ? tweener.SetEase(curve) : tweener.SetEase(easeType);
}

void TweenScaler::DeactivateScaler() {
    tweener.Kill();
    targetTransform->SetLocalScale(Vec3(1));
}

void TweenScaler::Restart() {
    // The scale goes back to 1 first, so the new tween starts from there and not from mid-pulse.
    DeactivateScaler();
    ActivateScaler(true);
}

void TweenScaler::Awake() {
    if (!targetTransform) targetTransform = GetTransform();
    if (isPlayOnAwake) ActivateScaler(false);
}
