#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "screens/selection/TriggerPick.h"
#include "screens/windows/BaseGUIControl.h"
#include "services/analytics/AnalyticEventParam.h"

class TriggersLibraryScrollController;

/// Every trigger by category, on a sheet that slides up over the toy.
class TriggersLibraryScreen final : public BaseGUIScreen {
public:
    static inline TriggerPickEvent OnNewTriggerSelected;
    static inline Engine::Event<> CreateTriggerOnClick;

    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    Engine::Ease showAnimationType = Engine::Ease::Linear;
    Engine::Ease hideAnimationType = Engine::Ease::Linear;

    Engine::Ref<Engine::Button> createSlimeButton;
    Engine::Ref<Engine::Button> closeButton;
    /// Shown at its parent's origin, and hidden its own height below that.
    Engine::Ref<Engine::RectTransform> screenRoot;
    /// Stays in place, and fades with the slide.
    Engine::Ref<Engine::CanvasGroup> backdrop;
    Engine::Ref<TriggersLibraryScrollController> scrollController;

    void Activate(bool isImmediately, Engine::Callback<> callback) override;
    void Deactivate(bool isImmediately, Engine::Callback<> callback) override;
    void CloseWindow() { NeedGUIHideWindow(this); }
    /// Where `screenRoot` is while the library is hidden.
    Engine::Vec3 MovingTarget() const;

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    static void CreateSlimeButton_OnClick() { CreateTriggerOnClick.Raise(); }

    void ScrollController_OnNewTriggerSelected(const TriggerRecord& trigger, Engine::Callback<bool> callback);
    void Slide(bool shows, bool isImmediately, std::function<void()> endStep);
    void SetShownShare(float share);

    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> isLibrary;
    float shownShare = 0;
    Engine::Tween slideTweener;
};
