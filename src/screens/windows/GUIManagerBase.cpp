/*
 * Creates a scene's screens and popups switched off, then shows and hides them by type or when a
 * window asks to be closed. Showing turns the object on before its fade; hiding turns it off in
 * the fade's end step. `activeScreen` and `activePopup` follow what was shown last, and
 * `screensStack` holds the registered screen types to go back to. Windows exist only after
 * `CreateWindows`, so a show call made earlier finds nothing and does nothing.
 */
#include "screens/windows/GUIManagerBase.h"

#include "app/debug/AppDebugModes.h"
#include "app/startup/DeploymentSettings.h"
#include "app/values/Extension.h"
#include "engine/render/Camera.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"
#include "screens/rating/RateAppPopup.h"

using namespace Engine;
using namespace Tessavo::ApplicationUtils;

namespace {

constexpr Extension::EnumName<ScreenTypes> SCREEN_NAMES[] = {
    {ScreenTypes::None, "None"},
    {ScreenTypes::Start, "Start"},
    {ScreenTypes::TriggersInGame, "TriggersInGame"},
    {ScreenTypes::Settings, "Settings"},
    {ScreenTypes::TriggersLibrary, "TriggersLibrary"},
    {ScreenTypes::ShareScreen, "ShareScreen"},
    {ScreenTypes::InviteFriendsStep1, "InviteFriendsStep1"},
    {ScreenTypes::InviteFriendsStep2, "InviteFriendsStep2"},
    {ScreenTypes::InviteFriendsStep3, "InviteFriendsStep3"},
};

// The member pointer lets one search serve both `screenType` and `popupType`. Empty references are
// skipped, and the result is null when no window matches.
template <class Window, class Type>
Window* FirstOfType(const std::vector<Ref<Window>>& windows, Type Window::*field, Type type) {
    for (const Ref<Window>& window : windows) {
        if (window && (*window).*field == type) return window.Get();
    }
    return nullptr;
}

template <class Window>
void Create(const std::vector<Template<Window>>& templates, const Ref<SceneObject>& parent, Camera* camera,
            std::vector<Ref<Window>>& windows) {
    for (const Template<Window>& windowTemplate : templates) {
        Window& window = Instantiate(windowTemplate, *parent);
        window.InitializeCanvas(camera);
        // Each window waits switched off until `ActivateScreen` or `ActivatePopup` turns its
        // object on.
        window.Object().SetActive(false);
        windows.emplace_back(window);
    }
}

}  // namespace

void GUIManagerBase::ShowScreen(ScreenTypes type, bool isRegistrationInStack, bool isImmediatelyHide,
                                bool isImmediatelyShow, Callback<> showingCallback) {
    // Asking for the screen that is already active changes nothing: it is not registered again and
    // `showingCallback` does not run.
    if (activeScreen && activeScreen->ScreenType() == type) {
        if (AppDebugModes::GUI()) {
            Log::Warning("try to show already showed screen with type: {}", Extension::NameOf(type, SCREEN_NAMES));
        }
        return;
    }
    BaseGUIScreen* screen = FirstOfType(screens, &BaseGUIScreen::screenType, type);
    // Looked up before anything is hidden, so a type this scene lacks leaves the present screen
    // up.
    if (!screen) return;
    // The old screen's fade is not waited for: unless made immediate, both fades run side by side.
    if (activeScreen) DeactivateScreen(*activeScreen, isImmediatelyHide);
    ActivateScreen(*screen, isImmediatelyShow, isRegistrationInStack, std::move(showingCallback));
}

void GUIManagerBase::HideScreen(ScreenTypes type, bool isImmediatelyHide) {
    DeactivateScreen(type, isImmediatelyHide);
    // `ShowScreen` refuses the active type, so without this the hidden screen could not be shown
    // again.
    if (activeScreen && activeScreen->ScreenType() == type) activeScreen = nullptr;
}

// Say `Start` was shown registered and then `Settings` unregistered: the stack is [Start], and
// closing `Settings` shows `Start` with the stack unchanged. With an empty stack it falls back to
// `TriggersInGame`, which is registered and so becomes the place to return to.
void GUIManagerBase::ShowPreviousScreen() {
    if (activeScreen) HideScreen(activeScreen->ScreenType(), false);
    if (screensStack.empty()) return ShowScreen(ScreenTypes::TriggersInGame, true);
    // It stays on the stack, so there is always somewhere to go back to.
    ActivateScreen(screensStack.back(), false, false, {});
}

void GUIManagerBase::ActivatePopup(PopupTypes type, bool isImmediately) {
    if (BaseGUIPopup* popup = FirstOfType(popups, &BaseGUIPopup::popupType, type)) ActivatePopup(*popup, isImmediately);
}

void GUIManagerBase::DeactivatePopup(PopupTypes type, bool isImmediately, Callback<> callback) {
    BaseGUIPopup* popup = FirstOfType(popups, &BaseGUIPopup::popupType, type);
    if (popup) DeactivatePopup(*popup, isImmediately, std::move(callback));
}

void GUIManagerBase::OnEnable() {
    // These events are static and shared by all scenes' windows, so `OnDisable` has to take the
    // handlers off again.
    BaseGUIControl::OnNeedCloseWindow.Add(this, &GUIManagerBase::BaseGUIControl_OnNeedCloseWindow);
    RateAppPopup::OnRateAppPopupFinished.Add(this, &GUIManagerBase::RateAppPopup_OnRateAppPopupFinished);
}

void GUIManagerBase::OnDisable() {
    BaseGUIControl::OnNeedCloseWindow.Remove(this);
    RateAppPopup::OnRateAppPopupFinished.Remove(this);
}

void GUIManagerBase::OnDestroy() {
    // Immediate, so the end steps run within this call and do not depend on a tween that needs
    // later frames.
    if (activeScreen) HideScreen(activeScreen->ScreenType(), true);
    if (activePopup) DeactivatePopup(activePopup->PopupType(), true);
}

void GUIManagerBase::CreateWindows() {
    Create(screenTemplates, screensParent, GUICamera(), screens);
    Create(popupTemplates, popupsParent, GUICamera(), popups);
}

void GUIManagerBase::BaseGUIControl_OnNeedCloseWindow(BaseGUIControl* window) {
    // Closing a screen leads to the previous one, while a popup just hides. A `BaseModalWindow` is
    // neither, so its request has no effect here.
    if (dynamic_cast<BaseGUIScreen*>(window)) ShowPreviousScreen();
    if (auto* popup = dynamic_cast<BaseGUIPopup*>(window)) DeactivatePopup(*popup, false, {});
}

void GUIManagerBase::RateAppPopup_OnRateAppPopupFinished(bool result) {
    const auto openStorePage = [this, result] {
        if (result) device->opener->Open(Velmora::DeploymentSettings::Current().links.store);
    };
    // The popup goes away whatever the answer. The store page opens only for a true `result`, and
    // only after the popup has faded out and been switched off.
    DeactivatePopup(PopupTypes::RateApp, false, {this, openStorePage});
}

void GUIManagerBase::ActivateScreen(BaseGUIScreen& screen, bool isImmediately, bool isRegistrationInStack,
                                    Callback<> callback) {
    screen.Object().SetActive(true);
    screen.Activate(isImmediately, std::move(callback));
    if (isRegistrationInStack) screensStack.push_back(screen.ScreenType());
    activeScreen = screen;
}

// The two flags stand in the opposite order to the overload above. Both are `bool`, so a mix-up
// compiles without an error.
void GUIManagerBase::ActivateScreen(ScreenTypes type, bool isRegistrationInStack, bool isImmediately,
                                    Callback<> callback) {
    BaseGUIScreen* screen = FirstOfType(screens, &BaseGUIScreen::screenType, type);
    if (screen) ActivateScreen(*screen, isImmediately, isRegistrationInStack, std::move(callback));
}

void GUIManagerBase::DeactivateScreen(BaseGUIScreen& screen, bool isImmediately) {
    // Switching off belongs to the end of the fade. If the screen is shown again 0.2 s into the
    // 0.5 s hide, the new fade replaces the old one and this step never runs, so the screen stays
    // on.
    screen.Deactivate(isImmediately, {&screen, [&screen] { screen.Object().SetActive(false); }});
}

void GUIManagerBase::DeactivateScreen(ScreenTypes type, bool isImmediately) {
    BaseGUIScreen* screen = FirstOfType(screens, &BaseGUIScreen::screenType, type);
    if (screen) DeactivateScreen(*screen, isImmediately);
}

void GUIManagerBase::ActivatePopup(BaseGUIPopup& popup, bool isImmediately) {
    popup.Object().SetActive(true);
    popup.Activate(isImmediately, {});
    // Another popup that is still up is not hidden; it only stops being the tracked one.
    activePopup = popup;
}

void GUIManagerBase::DeactivatePopup(BaseGUIPopup& popup, bool isImmediately, Callback<> callback) {
    // Before the end step, which may run at once and may show a popup again.
    if (activePopup && activePopup->PopupType() == popup.PopupType()) activePopup = nullptr;
    // The object is switched off before the callback runs. The other way round, a callback that
    // shows this same popup again would have it switched off straight afterwards.
    const auto switchOff = [&popup, callback] {
        popup.Object().SetActive(false);
        callback();
    };
    popup.Deactivate(isImmediately, {&popup, switchOff});
}
