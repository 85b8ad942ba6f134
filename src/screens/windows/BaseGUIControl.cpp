/*
 * Shows and hides a window by fading its canvas group's alpha to 1 or 0. Both directions go
 * through `Fade`, which blocks touches, drops the running fade and then runs an end step, at once
 * or when the tween completes. The child components hear of the start before the fade and of the
 * end as the last part of the end step. `InitializeCanvas` has to come first, since it collects
 * those components.
 */
#include "screens/windows/BaseGUIControl.h"

#include "app/debug/AppDebugModes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticEvent.h"

using namespace Engine;
using namespace Tessavo::ApplicationUtils;

namespace {

constexpr DebugTopic LOG{AppDebugModes::ANALYTIC, "Analytics event"};

}  // namespace

CanvasGroup& BaseGUIControl::ParentCanvasGroup() const {
    return Object().GetOrAdd<CanvasGroup>();
}

Canvas* BaseGUIControl::RootCanvas() const {
    return Object().Get<Canvas>();
}

void BaseGUIControl::InitializeCanvas(Camera* camera) {
    FillComponentsList();
    guiCamera = camera;
    if (Canvas* canvas = RootCanvas()) canvas->worldCamera = camera;
    ParentCanvasGroup().SetAlpha(startComponentAlpha);
}

void BaseGUIControl::Activate(bool isImmediately, Callback<> callback) {
    NotifyChildComponents(ComponentNotifyType::StartShow);
    FadeOut(isImmediately, std::move(callback));
}

void BaseGUIControl::Deactivate(bool isImmediately, Callback<> callback) {
    NotifyChildComponents(ComponentNotifyType::StartHide);
    FadeIn(isImmediately, std::move(callback));
}

void BaseGUIControl::SwichTouchActivity(bool isEnable) {
    ParentCanvasGroup().blocksRaycasts = isEnable;
    for (const auto& group : additionalCanvasGroups) {
        if (group) group->blocksRaycasts = isEnable;
    }
}

void BaseGUIControl::FadeOut(bool isImmediately, Callback<> callback) {
    // Only this end step turns touches back on, so a window that has been hidden stays untouchable
    // until it is fully shown again.
    Fade(1, isImmediately, [this, callback] {
        EnableTouches();
        callback();
        ShowScreenDone();
        NotifyChildComponents(ComponentNotifyType::EndShow);
    });
}

void BaseGUIControl::FadeIn(bool isImmediately, Callback<> callback) {
    Fade(0, isImmediately, [this, callback] {
        // The caller's callback runs before the analytics event and the `EndHide` notice.
        // `GUIManagerBase` switches the window's object off in it, so components get `EndHide`
        // when the object is already inactive.
        callback();
        HideScreenDone();
        NotifyChildComponents(ComponentNotifyType::EndHide);
    });
}

void BaseGUIControl::NotifyChildComponents(ComponentNotifyType notifyType) {
    for (const auto& component : childComponents) {
        if (component) component->ChangeGUIComponentState(notifyType);
    }
}

void BaseGUIControl::SendAnalitycsEvent(const AnalyticEvent& analyticEvent) {
    analyticEvent ? analyticEvent->SendEvent() : LOG("event {} is null", Object().name);
}

void BaseGUIControl::FillComponentsList() {
    // A second `InitializeCanvas` must not list the components twice, or each would get every
    // notice twice.
    if (!childComponents.empty()) return;
    for (IGUIComponent* component : Object().GetAllInChildren<IGUIComponent>()) childComponents.emplace_back(component);
}

void BaseGUIControl::Fade(float alpha, bool isImmediately, std::function<void()> endStep) {
    DisableTouches();
    // Without this, a hide that is still running would go on pulling alpha to 0 against a new
    // show, and would then run its own end step.
    fadeTweener.Kill();
    if (isImmediately) {
        ParentCanvasGroup().SetAlpha(alpha);
        // Runs inside the call: with `isImmediately` the callback is done before `Activate` or
        // `Deactivate` returns.
        endStep();
    } else {
        fadeTweener = Tween::Fade(ParentCanvasGroup(), alpha, FADE_SECONDS).OnComplete(this, std::move(endStep));
    }
}
