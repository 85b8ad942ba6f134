/*
 * Builds the strip of pages and moves it by shifting the content's x, either in a glide or along
 * with a drag. A drag starts with HandlePages, follows through the two-argument MovePages, and
 * asks ReleasePages where to settle; the glide there is a separate call.
 */
#include "screens/onboarding/paging/ScrollContentController.h"

#include <algorithm>

namespace OnBoarding {

void ScrollContentController::BreakContentToPages(Engine::RectTransform& content,
                                                  const std::vector<Engine::Template<BaseStep>>& pages,
                                                  Engine::Ref<Engine::Camera> guiCamera) {
    parentTransform = content;
    const float offsetBase = (content.Size().x - basePageWidth * float(pages.size())) / 2;
    // Centres a page in the view. If three pages of 1536 fill the content and the view is 1000
    // wide, offsetBase is 0 and offsetNew 268, so page 0, centred at 768, shows at 500. Page 1
    // then needs x = -1804.
    const float offsetNew = offsetBase + (basePageWidth - GetRect().Size().x) / 2;
    content.SetAnchoredPosition({-offsetNew, content.AnchoredPosition().y});

    for (const auto& page : pages) {
        const int index = int(pageInfos.size());
        const float start = basePageWidth * float(index);
        BaseStep& step = Engine::Instantiate(page, content.Object());
        step.Init(GetRect(), guiCamera);
        step.GetRect().SetAnchoredPosition({offsetBase + start + basePageWidth / 2, 0});
        pageInfos.push_back({index, -offsetNew - start, step});
    }
}

void ScrollContentController::MovePages(int step) {
    snapTweener.Kill();  // Or a drag would stop only the newest of two glides.
    snapTweener = Engine::Tween::AnchorPosX(*parentTransform, pageInfos[step].globalXPosition, timeToSnap);
    snapTweener.SetEase(easeType);
}

void ScrollContentController::HandlePages(int current) {
    startStep = controllingStep = current;
    // A glide still running would fight the finger.
    snapTweener.Kill();
}

void ScrollContentController::MovePages(float deltaDistanceX, float) {
    const Engine::Vec2 position = parentTransform->AnchoredPosition();
    const float x =
        std::clamp(position.x + deltaDistanceX, pageInfos.back().globalXPosition, pageInfos.front().globalXPosition);
    parentTransform->SetAnchoredPosition({x, position.y});

    const StepInfo& nearest = FindNearElement();
    if (std::exchange(controllingStep, nearest.index) != nearest.index) OnNewPageReached(nearest);
}

// Any direction but Left, None included, goes back a page.
const StepInfo& ScrollContentController::ReleasePages(SwipeDirections direction) const {
    return direction == SwipeDirections::Left ? FindNextElement() : FindPreviousElement();
}

const StepInfo& ScrollContentController::FindNearElement() const {
    const float x = parentTransform->AnchoredPosition().x;
    return *std::ranges::min_element(pageInfos, {},
                                     [x](const StepInfo& page) { return std::abs(page.globalXPosition - x); });
}

const StepInfo& ScrollContentController::FindNextElement() const {
    // Counts from where the drag began, so a flick that already dragged past halfway still turns
    // one page.
    return pageInfos[std::min(startStep + 1, int(pageInfos.size()) - 1)];
}

const StepInfo& ScrollContentController::FindPreviousElement() const {
    return pageInfos[std::max(startStep - 1, 0)];
}

}  // namespace OnBoarding
