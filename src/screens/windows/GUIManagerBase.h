#pragma once

#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "platform/device/Device.h"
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
    /// The popup shown last, until it starts to hide.
    BaseGUIPopup* ActivePopup() const { return activePopup.Get(); }
    Engine::Camera* GUICamera() const { return guiCamera.Get(); }

    /// A registered screen is the one that closing a later screen goes back to.
    void ShowScreen(ScreenTypes type, bool isRegistrationInStack, bool isImmediatelyHide = false,
                    bool isImmediatelyShow = false, Engine::Callback<> showingCallback = {});
    /// Shows the screen, and hands it over when it is a `Screen`, for its caller to fill; else null.
    template <class Screen>
    Screen* ShowScreen(ScreenTypes type, bool isRegistrationInStack) {
        ShowScreen(type, isRegistrationInStack);
        BaseGUIScreen* shown = ActiveScreen();
        return shown && shown->ScreenType() == type ? dynamic_cast<Screen*>(shown) : nullptr;
    }
    void HideScreen(ScreenTypes type, bool isImmediatelyHide);
    void ShowPreviousScreen();

    void ShowPopup(PopupTypes type, bool isImmediatelyShow = false) { ActivatePopup(type, isImmediatelyShow); }
    /// Shows the popup, and hands it over when it is a `Popup`, for its caller to give a callback; else null, as in a
    /// scene that has no popup of that type.
    template <class Popup>
    Popup* ShowPopup(PopupTypes type, bool isImmediatelyShow = false) {
        ShowPopup(type, isImmediatelyShow);
        BaseGUIPopup* shown = ActivePopup();
        return shown && shown->PopupType() == type ? dynamic_cast<Popup*>(shown) : nullptr;
    }
    void ActivatePopup(PopupTypes type, bool isImmediately);
    /// `callback` runs once the popup has been switched off.
    void DeactivatePopup(PopupTypes type, bool isImmediately = false, Engine::Callback<> callback = {});

    /// A toy has been selected, and shows from the next frame on.
    virtual void MarkTriggerSelected() {}

protected:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }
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
    Platform::Device* device = nullptr;
};
