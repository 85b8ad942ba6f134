/*
 * Turns finger or mouse movement into stamps on a mask texture. Update keeps the latest segment of
 * each finger, and OnPostRender draws the segments of the wiping fingers as rows of stamps in one
 * call. Nothing is drawn until CreateRenderTexture has made a mask.
 */
#include "play/glass/WetGlassFX.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

bool WetGlassFX::IsScratching() const {
    return std::ranges::any_of(touchContainers, &TouchContainer::isScratching);
}

void WetGlassFX::CreateRenderTexture() {
    touchContainers = {};
    if (!surface) return Log::Error("Can't find Renderer or RectTransform Component!");
    const glm::ivec2 size = surface->LocalRect().size * maskResolution;
    // A surface smaller than one mask pixel either way gets no new mask, and an earlier one stays
    // in use.
    if (size.x <= 0 || size.y <= 0) return;
    renderCamera->targetTexture = renderTexture = std::make_shared<RenderTexture>(size.x, size.y);
    scratchSurface->SetTexture("_MaskTex", renderTexture);
    progress->SetMainTexture(renderTexture);
}

void WetGlassFX::Update() {
    for (const Touch& touch : Input::Touches()) {
        // The cast turns a negative id into a huge one, so one test covers both ends.
        if (size_t(touch.fingerId) >= touchContainers.size()) continue;
        TouchContainer& finger = touchContainers[touch.fingerId];
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            OnScratch(touch.position, finger);
        } else {
            finger = {.isDown = touch.phase == TouchPhase::Began};
        }
    }
    // The mouse borrows the first finger's slot, so it is read only when there are no touches.
    if (!Input::Touches().empty()) return;
    TouchContainer& mouse = touchContainers.front();
    if (Input::MouseDown() || Input::MouseUp()) mouse = {.isDown = Input::MouseDown()};
    if (Input::MouseHeld()) OnScratch(Input::MousePosition(), mouse);
}

/// The two ends of the segment take the new point in turn, so consecutive segments overlap and leave no gap.
void WetGlassFX::OnScratch(Vec2 screenPosition, TouchContainer& finger) const {
    if (!finger.isDown) return;
    const Vec2 onSurface = surface->InverseTransformPoint(mainCamera->ScreenToWorldPoint(screenPosition));
    // With a left edge at -50 and a resolution of 2, a point at -20 lands on mask pixel 60.
    const Vec2 point = (onSurface - surface->LocalRect().min) * maskResolution;
    // Points A, B, C and D in turn give the segments A-A, A-B, C-A and C-D.
    if (std::exchange(finger.isStartPosition, !finger.isStartPosition)) {
        finger.eraseEndPosition = std::exchange(finger.eraseStartPosition, point);
    } else {
        finger.eraseEndPosition = point;
    }
    // The first point makes a segment of no length; otherwise the stroke would start from a stale
    // end.
    if (!std::exchange(finger.isScratching, true)) finger.eraseEndPosition = finger.eraseStartPosition;
}

void WetGlassFX::OnPostRender() {
    if (!renderTexture || !IsScratching()) return;
    stamps.clear();
    for (const TouchContainer& finger : touchContainers) {
        if (finger.isScratching) AddStamps(finger);
    }
    Graphics::DrawQuads(*eraser, stamps);
}

void WetGlassFX::AddStamps(const TouchContainer& finger) {
    const Vec2 size = eraser->MainTexture()->Size() * maskResolution;
    const Vec2 path = finger.eraseEndPosition - finger.eraseStartPosition;
    // A path of 3.7 pixels gets 3 stamps, at 0, 1/3 and 2/3 of the way. A resting finger still
    // gets one.
    const int count = std::max(int(glm::length(path)), 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = finger.eraseStartPosition + path * (float(i) / float(count));
        // Places are fractions of the mask: a stamp 20 wide centred at 100 on a mask 200 wide
        // starts at 0.45 and spans 0.1.
        stamps.push_back({.place = {(centre - size / 2.0f) / renderTexture->Size(), size / renderTexture->Size()}});
    }
}
