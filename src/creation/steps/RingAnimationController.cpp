/*
 * Plays two sequences side by side: the ring is tinted and returns to white, while the mark fades
 * in and out.
 */
#include "creation/steps/RingAnimationController.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void RingAnimationController::PlayAnimation() {
    // Swaps in a new sequence and kills the old one, so that drops in quick succession do not
    // leave two tweens fighting over one colour.
    std::exchange(flash, Tween::Sequence(this)).Kill();
    flash.Append(Tween::Tint(*ring, animColor, animTime)).Append(Tween::Tint(*ring, WHITE, animTime));
    std::exchange(tick, Tween::Sequence(this)).Kill();
    tick.Append(Tween::Fade(*doneMark, 1, doneAppearTime).SetEase(Ease::OutQuint))
        .Append(Tween::Fade(*doneMark, 0, doneAppearTime).SetEase(Ease::InQuad));
}

}  // namespace Velmora::Scripts::SlimeCreation::View
