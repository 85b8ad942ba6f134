/*
 * Checks which window a tap reaches while screens and popups fade in and out. SetUp registers
 * three screens and a popup, and Answering covers each with a tap area that writes the window's
 * name to `answered`. TappedAfter returns that name, so an empty string means that no window took
 * the tap.
 */
#include "scenes/windows/WindowKit.h"
#include "support/UiTest.h"

using namespace Engine;
using enum ScreenTypes;

namespace {

class GUIManager : public UiTest {
protected:
    void SetUp() override {
        Build([this](Canvas canvas) {
            manager = Velmora::AddGuiManager(canvas);
            for (const auto& window :
                 {std::pair("play", TriggersInGame), {"settings", Settings}, {"library", TriggersLibrary}}) {
                // Copies the pair, because the template is called after the loop and its list are
                // gone.
                manager->screenTemplates.push_back([this, window](SceneObject& parent) -> BaseGUIScreen& {
                    return Answering(Velmora::ScreenWindow(parent, window.first, window.second));
                });
            }
            manager->popupTemplates = {[this](SceneObject& parent) -> BaseGUIPopup& {
                return Answering(Velmora::PopupWindow(parent, "popup", PopupTypes::BundleDownload));
            }};
        });
        manager->ShowScreen(TriggersInGame, true, true, true);
    }

    template <class Window>
    Window& Answering(Theme::Node<Window> window) {
        // The handler keeps its own copy of the name, as `window` ends with this call.
        Theme::TapArea(window, "Button").Fill()->onClick.Add(this, [this, name = window.Object().name] {
            answered = name;
        });
        return *window;
    }

    /// The window that a tap reaches after this long.
    std::string TappedAfter(float seconds) {
        Wait(seconds);
        // Cleared first, so an earlier tap's answer cannot count for this one.
        answered.clear();
        Tap(MIDDLE);
        return answered;
    }

    Ref<GUIManagerBase> manager;
    std::string answered;
};

TEST_F(GUIManager, ClosingGoesBackToTheLastRegisteredScreenAndNothingIsTouchedDuringAFade) {
    manager->ShowScreen(Settings, false);
    // Still fading at 0.2 s, so neither window answers; 0.5 s later the new one does.
    EXPECT_EQ(TappedAfter(0.2f), "");
    EXPECT_EQ(TappedAfter(0.5f), "settings");
    manager->ShowScreen(ShareScreen, true);
    EXPECT_EQ(TappedAfter(1), "settings") << "there is no such screen";
    manager->ShowScreen(TriggersLibrary, false);
    Wait(1);
    // Settings was shown with false as its second argument, so closing the library skips it and
    // returns to the screen that SetUp showed with true.
    BaseGUIControl::NeedGUIHideWindow(manager->ActiveScreen());
    EXPECT_EQ(TappedAfter(1), "play");
}

TEST_F(GUIManager, AWindowShownAgainDuringItsHideFadeEndsUpShown) {
    manager->ShowScreen(Settings, false);
    Wait(0.2f);
    manager->ShowPreviousScreen();
    EXPECT_EQ(TappedAfter(1), "play");

    manager->ShowPopup(PopupTypes::BundleDownload, true);
    manager->DeactivatePopup(PopupTypes::BundleDownload);
    Wait(0.2f);
    // Comes 0.2 s into the hide fade, which must not finish by hiding the popup after all.
    manager->ShowPopup(PopupTypes::BundleDownload);
    EXPECT_EQ(TappedAfter(1), "popup");
    BaseGUIControl::NeedGUIHideWindow(manager->ActivePopup());
    EXPECT_EQ(TappedAfter(1), "play");
}

}  // namespace
