#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/windows/IGUIComponent.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Tessavo::Analytics {
class AnalyticEvent;
}

/// A window: made once with its scene, and from then on only switched and faded by the scene's GUI manager.
/// It takes no touches during a fade. A new fade replaces a running one, whose end step then never comes.
class BaseGUIControl : public Engine::Component {
public:
    using AnalyticEvent = std::shared_ptr<Tessavo::Analytics::AnalyticEvent>;

    static constexpr float FADE_SECONDS = 0.5f;

    /// A window asks to be closed, and the scene's manager decides what follows.
    static inline Engine::Event<BaseGUIControl*> OnNeedCloseWindow;

    AnalyticEvent showWindowEvent;  ///< Either may be empty.
    AnalyticEvent hideWindowEvent;
    float startComponentAlpha = 0;
    /// Their touch blocking follows the window's own.
    std::vector<Engine::Ref<Engine::CanvasGroup>> additionalCanvasGroups;

    Engine::CanvasGroup& ParentCanvasGroup() const;
    Engine::Canvas* RootCanvas() const;
    Engine::Camera* GuiCamera() const { return guiCamera.Get(); }

    virtual void InitializeCanvas(Engine::Camera* camera);
    virtual void Activate(bool isImmediately, Engine::Callback<> callback);
    virtual void Deactivate(bool isImmediately, Engine::Callback<> callback);

    void EnableTouches() { SwichTouchActivity(true); }
    void DisableTouches() { SwichTouchActivity(false); }
    void SwichTouchActivity(bool isEnable);

    static void NeedGUIHideWindow(BaseGUIControl* window) { OnNeedCloseWindow.Raise(window); }

protected:
    /// Named for what lies behind the window: `FadeOut` shows the window and `FadeIn` hides it.
    virtual void FadeOut(bool isImmediately, Engine::Callback<> callback);
    virtual void FadeIn(bool isImmediately, Engine::Callback<> callback);
    virtual void NotifyChildComponents(ComponentNotifyType notifyType);
    virtual void ShowScreenDone() { SendAnalitycsEvent(showWindowEvent); }
    virtual void HideScreenDone() { SendAnalitycsEvent(hideWindowEvent); }
    virtual void SendAnalitycsEvent(const AnalyticEvent& analyticEvent);

private:
    void FillComponentsList();
    void Fade(float alpha, bool isImmediately, std::function<void()> endStep);

    Engine::Ref<Engine::Camera> guiCamera;
    std::vector<Engine::Ref<IGUIComponent>> childComponents;
    Engine::Tween fadeTweener;
};

/// The numbers are fixed, gaps included.
enum class ScreenTypes {
    None = 0,
    Start = 1,
    TriggersInGame = 2,
    Settings = 3,
    TriggersLibrary = 4,
    ShareScreen = 5,
    InviteFriendsStep1 = 11,
    InviteFriendsStep2 = 12,
    InviteFriendsStep3 = 13,
};

enum class PopupTypes {
    None = 0,
    RateApp = 1,
    AdvertisementWarning = 4,
    ShareApp = 5,
    GalleryAccess = 6,
    AdvertisementWarningFromTrigger = 7,
    BundleDownload = 8,
    InGameSplash = 9,
    WhisperAlert = 10,
    ContactAccess = 12,
};

/// A full-size window. One shows at a time.
class BaseGUIScreen : public BaseGUIControl {
public:
    ScreenTypes screenType = ScreenTypes::None;

    ScreenTypes ScreenType() const { return screenType; }
};

/// A window over the screen.
class BaseGUIPopup : public BaseGUIControl {
public:
    PopupTypes popupType = PopupTypes::None;

    PopupTypes PopupType() const { return popupType; }
};

/// A window that no manager closes.
class BaseModalWindow : public BaseGUIControl {};
