/*
 * Animates the hand as a routine that builds one tween sequence, which on completion starts the
 * routine again. Both positions are therefore read afresh on each round.
 */
#include "creation/tutorial/TutorialStep.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {
namespace {

constexpr float LIFTED_SCALE = 3;
constexpr float PRESS_SECONDS = 0.5f;
constexpr float CARRY_SECONDS = 2.5f;
constexpr float RETURN_SECONDS = 2;

}  // namespace

void TutorialStep::Init(Transform& start, Transform& end) {
    startTransform = start;
    endTransform = end;
    StartAnimation();
}

Routine TutorialStep::Animate() {
    // Keeps the hand unseen for the frame in which it has yet to be placed.
    handImage->SetAlpha(0);
    co_await EndOfFrame();  // The list is laid out by then.
    Transform& hand = handImage->GetTransform();
    hand.SetPosition(startTransform->Position());
    hand.SetLocalScale(Vec3(LIFTED_SCALE));

    // Join runs a tween along with the one before it, so a round lasts 0.5 + 2.5 + 0.5 + 2 = 5.5
    // seconds, and the way back is made unseen.
    animationSequence = Tween::Sequence(this);
    animationSequence.Append(Tween::Scale(hand, 1, PRESS_SECONDS))
        .Join(Tween::Fade(*handImage, 1, PRESS_SECONDS))
        .Append(Tween::Move(hand, endTransform->Position(), CARRY_SECONDS).SetEase(Ease::InOutQuad))
        .Append(Tween::Scale(hand, LIFTED_SCALE, PRESS_SECONDS))
        .Join(Tween::Fade(*handImage, 0, PRESS_SECONDS))
        .Append(Tween::Move(hand, startTransform->Position(), RETURN_SECONDS))
        .OnComplete(this, [this] { StartAnimation(); });
}

}  // namespace Velmora::Scripts::SlimeCreation::View
