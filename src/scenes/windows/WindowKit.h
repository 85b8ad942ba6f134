#pragma once

#include "screens/settings/SliderSwitch.h"
#include "screens/windows/GUIManagerBase.h"
#include "screens/windows/WindowMarkers.h"
#include "services/analytics/AnalyticsKeys.h"
#include "theme/Kit.h"

class ShareButton;

/// The scaffolds that a scene's windows are built on.
namespace Velmora {

/// At the ends of a card's row, and between the things in it.
inline constexpr float ROW_PADDING = 40;
inline constexpr float ROW_SPACING = 36;

/// Adds the parents of the windows to a canvas. Call it after adding whatever lies under them.
void SetUpWindows(GUIManagerBase& manager, Theme::Node<Engine::Canvas> canvas);

template <class Manager = GUIManagerBase>
Manager& AddGuiManager(Theme::Node<Engine::Canvas> canvas) {
    auto& manager = canvas.Add<Manager>();
    SetUpWindows(manager, canvas);
    return manager;
}

/// An empty, full-size screen.
template <class Screen = BaseGUIScreen>
Theme::Node<Screen> ScreenWindow(Engine::SceneObject& parent, std::string name, ScreenTypes type) {
    auto& screen = Theme::Layer(parent, std::move(name)).Add<Screen>();
    screen.screenType = type;
    return Theme::Node(screen);
}

/// A full-size popup that holds only a scrim; a `Dialog` usually follows.
template <class Popup = BaseGUIPopup>
Theme::Node<Popup> PopupWindow(Engine::SceneObject& parent, std::string name, PopupTypes type) {
    auto window = Theme::Layer(parent, std::move(name));
    Theme::Scrim(window).Add<PopupTouchBlocker>();
    auto& popup = window.Add<Popup>();
    popup.popupType = type;
    return Theme::Node(popup);
}

void ReportWindow(BaseGUIControl& window, WindowKeys events);

/// A row of a chip, a title, an optional caption and a switch; all of it is the switch's `handle`.
/// `control` is a new `ToggleSliderControl` or `SliderSettingsContoller` on an empty box.
void SetUpSwitchRow(SliderSwitch& control, Theme::Icon icon, std::string titleTerm, std::string captionTerm);

template <class Control>
Theme::Node<Control> SwitchRow(Engine::SceneObject& parent, std::string name, Theme::Icon icon, std::string titleTerm,
                               std::string captionTerm = "") {
    auto& control = Theme::Box(parent, std::move(name)).Add<Control>();
    SetUpSwitchRow(control, icon, std::move(titleTerm), std::move(captionTerm));
    return Theme::Node(control);
}

/// Makes a button that has a "Glyph" into a share button.
ShareButton& AsShareButton(Theme::Node<Engine::Button> button);

}  // namespace Velmora
