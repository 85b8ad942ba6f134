#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/windows/BaseGUIControl.h"

/// A scene's windows: one active screen with a way back, and one tracked popup. The windows are made when it starts.
/// A call by type means the first window of that type, and does nothing when there is none.
class GUIManagerBase : public Engine::Component {
public:
    std::vector<Engine::Template<BaseGUIScreen>> screenTemplates;
    Engine::Ref<Engine::SceneObject> screensParent;
    std::vector<Engine::Template<BaseGUIPopup>> popupTemplates;
    Engine::Ref<Engine::SceneObject> popupsParent;
    Engine::Ref<Engine::Camera> guiCamera;

    BaseGUIScreen* ActiveScreen() const { return activeScreen.Get(); }
    /// The popup shown last, until it starts to hide. Read it right after `ShowPopup` to hand the popup a callback.
    BaseGUIPopup* ActivePopup() const { return activePopup.Get(); }
    Engine::Camera* GUICamera() const { return guiCamera.Get(); }

    /// A registered screen is the one that closing a later screen goes back to.
    void ShowScreen(ScreenTypes type, bool isRegistrationInStack, bool isImmediatelyHide = false,
                    bool isImmediatelyShow = false, Engine::Callback<> showingCallback = {});
    void HideScreen(ScreenTypes type, bool isImmediatelyHide);
    void ShowPreviousScreen();

    void ShowPopup(PopupTypes type, bool isImmediatelyShow = false) { ActivatePopup(type, isImmediatelyShow); }
    void ActivatePopup(PopupTypes type, bool isImmediately);
    /// `callback` runs once the popup has been switched off.
    void DeactivatePopup(PopupTypes type, bool isImmediately = false, Engine::Callback<> callback = {});

protected:
    void OnEnable() override;
    void Start() override { CreateWindows(); }
    void OnDisable() override;
    void OnDestroy() override;

    virtual void CreateWindows();
    virtual void BaseGUIControl_OnNeedCloseWindow(BaseGUIControl* window);
    void RateAppPopup_OnRateAppPopupFinished(bool result);

    void ActivateScreen(BaseGUIScreen& screen, bool isImmediately, bool isRegistrationInStack,
                        Engine::Callback<> callback);
    void ActivateScreen(ScreenTypes type, bool isRegistrationInStack, bool isImmediately, Engine::Callback<> callback);
    void DeactivateScreen(BaseGUIScreen& screen, bool isImmediately);
    void DeactivateScreen(ScreenTypes type, bool isImmediately);
    void ActivatePopup(BaseGUIPopup& popup, bool isImmediately);
    void DeactivatePopup(BaseGUIPopup& popup, bool isImmediately, Engine::Callback<> callback);

private:
    std::vector<Engine::Ref<BaseGUIScreen>> screens;
    std::vector<Engine::Ref<BaseGUIPopup>> popups;
    std::vector<ScreenTypes> screensStack;
    Engine::Ref<BaseGUIScreen> activeScreen;
    Engine::Ref<BaseGUIPopup> activePopup;
};
