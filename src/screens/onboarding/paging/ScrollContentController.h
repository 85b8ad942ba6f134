#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "screens/onboarding/pages/BaseStep.h"
#include "screens/onboarding/paging/SwipeGestureDetector.h"

namespace OnBoarding {

struct StepInfo {
    int index = 0;
    float globalXPosition = 0;  ///< The content's x when this page is on screen.
    Engine::Ref<BaseStep> step;
};

/// The strip of pages. It sits on the root canvas, and the content hangs from that canvas's left edge.
class ScrollContentController final : public Engine::UiComponent {
public:
    float basePageWidth = 1536;
    float timeToSnap = 0.4f;
    Engine::Ease easeType = Engine::Ease::OutQuad;

    /// The nearest page changed during a drag.
    Engine::Callback<const StepInfo&> OnNewPageReached;

    void BreakContentToPages(Engine::RectTransform& content, const std::vector<Engine::Template<BaseStep>>& pages,
                             Engine::Ref<Engine::Camera> guiCamera);
    const std::vector<StepInfo>& PageInfos() const { return pageInfos; }

    /// Glides to a page.
    void MovePages(int step);
    /// A drag begins, with this page current.
    void HandlePages(int current);
    /// Follows a drag, in canvas units, no further than the first and the last page.
    void MovePages(float deltaDistanceX, float deltaDistanceY);
    /// Both give the page to settle on.
    const StepInfo& ReleasePages() const { return FindNearElement(); }
    const StepInfo& ReleasePages(SwipeDirections direction) const;

    const StepInfo& FindNearElement() const;
    const StepInfo& FindNextElement() const;
    const StepInfo& FindPreviousElement() const;

private:
    Engine::Ref<Engine::RectTransform> parentTransform;
    std::vector<StepInfo> pageInfos;
    Engine::Tween snapTweener;
    int startStep = 0;
    int controllingStep = 0;  ///< The page whose controls show during a drag.
};

}  // namespace OnBoarding
