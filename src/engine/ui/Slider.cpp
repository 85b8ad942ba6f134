/*
 * Turns the x position of a press or drag into a value between two bounds, and lets the handle and
 * the fill glide after it. Input goes through `SetValue`, which clamps and notifies at once;
 * `Update` then closes the gap between `shownShare` and the value's own share.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// The time in which the handle covers about two thirds of its way.
constexpr float GLIDE_SECONDS = 0.04f;
constexpr float ARRIVED = 0.002f;

}  // namespace

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // The clamped result is compared, so dragging on past a bound raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    // Before the first update there is nothing to glide from, so the handle jumps.
    if (isFirstFrame) ShowShare(Share());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnBeginDrag(const PointerEvent&) {
    if (IsInteractable()) onBeginDrag.Raise();
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform& track = handleRect ? *handleRect->ParentRect() : GetRect();
    const Rect travel = track.LocalRect();
    if (!IsInteractable() || travel.size.x <= 0) return;
    // On a track from -100 to 100, a touch at 50 is 150 / 200 = 0.75 of the way.
    SetValue(std::lerp(minValue, maxValue, (track.ScreenToLocal(event.position).x - travel.min.x) / travel.size.x));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    isFirstFrame = true;
    ShowShare(Share());
}

void Slider::Update() {
    Selectable::Update();
    isFirstFrame = false;
    // The decay follows elapsed time, not the number of frames: after 0.04 s about 37% of the gap
    // is left.
    const float gap = (shownShare - Share()) * std::exp(-Time::Delta() / GLIDE_SECONDS);
    if (shownShare != Share()) ShowShare(Share() + (std::abs(gap) < ARRIVED ? 0 : gap));
}

float Slider::Share() const {
    return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

void Slider::ShowShare(float share) {
    shownShare = share;
    if (handleRect) handleRect->SetAnchors({share, handleRect->AnchorMin().y}, {share, handleRect->AnchorMax().y});
    if (fillRect) fillRect->SetAnchors({0, fillRect->AnchorMin().y}, {share, fillRect->AnchorMax().y});
}

}  // namespace Engine
