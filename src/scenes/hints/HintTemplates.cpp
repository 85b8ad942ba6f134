/*
 * Builds two play hints that start at alpha zero: a hand stroking to and fro with a line of words,
 * and a bubble button with a tail. Each template hands its controller the canvas group to work on,
 * plus its analytics events or its button.
 */
#include "scenes/hints/HintTemplates.h"

#include "screens/hints/CreateSlimeImageHintController.h"
#include "screens/hints/OnBoardingController.h"
#include "services/analytics/AnalyticsTable.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float HAND_SIZE = 240;
constexpr float RIPPLE_SIZE = 150;
constexpr float RIPPLE_WIDTH = 8;
constexpr Vec2 STROKE_FROM{-140, 40};
constexpr Vec2 STROKE_TO{140, 160};
constexpr float STROKE_SECONDS = 1.4f;
constexpr float WORDS_DROP = 290;

constexpr float BUBBLE_TAIL_SIZE = 36;
constexpr float BUBBLE_TAIL_RADIUS = 6;

}  // namespace

SceneObject& FingerHintTemplate(SceneObject& parent) {
    auto layer = Layer(parent, "FingerHint");
    layer->SetAlpha(0);
    auto finger = Box(layer, "Finger").Shift(STROKE_FROM.x, STROKE_FROM.y);
    Panel(finger, "Ripple", {RIPPLE_FILL, RIPPLE_FILL, ROUND}).Size(RIPPLE_SIZE).Rim(RIPPLE_WIDTH);
    auto hand = Art(finger, "Hand", "hand").Size(HAND_SIZE);
    // The sprite's own pivot marks the point that follows the stroke. Without a sprite there is no
    // pivot to read, so the default stays.
    if (hand->GetSprite()) hand.Rect().SetPivot(hand->GetSprite()->pivot);
    // The yoyo runs the stroke back, so one round trip takes 2.8 seconds.
    Tween::AnchorPos(*finger, STROKE_TO, STROKE_SECONDS)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);

    auto words = Row(layer, "Words").Height(TOUCH_SIZE).Padding(MARGIN, 0).On(GLASS).Shift(0, -WORDS_DROP);
    Label(words, "Label", LABEL, "Play/finger_hint").Tint(WHITE);

    auto& hint = layer.Add<Scripts::GUI::Screens::GameScreen::OnBoardingController>();
    hint.canvasGroup = layer;
    hint.showWindowEvent = AnalyticsTable::Event(Events::FingerHintShow);
    hint.hideWindowEvent = AnalyticsTable::Event(Events::FingerHintHide);
    return layer;
}

CreateSlimeImageHintController& CreateSlimeHintTemplate(SceneObject& parent) {
    auto bubble =
        TextButton(parent, "CreateSlimeHint", "Play/create_hint", WHITE_BUTTON, Icon::Sparkles).Right().Bottom();
    auto tail = Shape(bubble, "Tail", WHITE).Floating().Size(BUBBLE_TAIL_SIZE).Round(BUBBLE_TAIL_RADIUS);
    // With a size of 36, a third (12) hangs below the bubble. The pivot is centred before the
    // turn, so the square rotates in place and points a corner down.
    tail.Right((TOUCH_SIZE - BUBBLE_TAIL_SIZE) / 2).Bottom(-BUBBLE_TAIL_SIZE / 3).CenterPivot();
    tail.Rect().SetLocalEulerAngles({0, 0, 45});

    auto& group = bubble.Add<CanvasGroup>();
    group.SetAlpha(0);
    // Zero alpha hides the bubble but is separate from touch handling, so both touch flags are
    // cleared too.
    group.interactable = group.blocksRaycasts = false;
    auto& hint = bubble.Add<CreateSlimeImageHintController>();
    hint.canvasGroup = group;
    hint.hintButton = bubble;
    return hint;
}

}  // namespace Velmora
