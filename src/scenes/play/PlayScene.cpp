/*
 * Assembles the play scene on one canvas: the play surface, the GUI manager, the partner popup,
 * and then the services that need the manager. Screens and popups are given to the manager as
 * templates. The manager's lists are filled before the installers run, because `InstallGate` adds
 * to them.
 */
#include "scenes/play/PlayScene.h"

#include "app/startup/DeploymentSettings.h"
#include "installers/SceneInstallers.h"
#include "scenes/ads/PromoTemplates.h"
#include "scenes/game/PlayScreenTemplates.h"
#include "scenes/library/LibraryTemplate.h"
#include "scenes/popups/PopupTemplates.h"
#include "scenes/selection/GateContext.h"
#include "scenes/settings/SettingsTemplates.h"
#include "scenes/social/ShareTemplates.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/windows/WindowKit.h"
#include "screens/game/GUIScreenFlowMain.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

/// Most toys are there at once, and a spinner that only flashes would be restless.
constexpr float SPINNER_DELAY_SECONDS = 0.7f;
// Counted after the delay, so the spinner is fully visible 0.7 + 0.3 = 1 second in.
constexpr float SPINNER_FADE_SECONDS = 0.3f;

BaseGUIPopup& SplashTemplate(SceneObject& parent) {
    auto window = Layer(parent, "InGameSplash");
    Page(window);
    // Starts transparent, or it would show during the delay that is meant to hide it.
    auto spinner = Spinner(window, "Spinner", WithAlpha(ACCENT, 0));
    Tween::Fade(*spinner, 1, SPINNER_FADE_SECONDS).SetDelay(SPINNER_DELAY_SECONDS);

    auto& splash = window.Add<BaseGUIPopup>();
    splash.popupType = PopupTypes::InGameSplash;
    return splash;
}

}  // namespace

void BuildPlayScene(SceneObject& root, Container& container) {
    const auto canvas = GuiCanvas(root);
    PlaySurface(canvas);
    GUIManagerBase& guiManager = AddGuiManager<GUIScreenFlowMain>(canvas);
    PartnerPopup(canvas);

    // An exact match. With any other value the triggers' version of the screen is used.
    const bool isPlain = DeploymentSettings::Current().playScreen == "InGameScreen";
    guiManager.screenTemplates = {isPlain ? InGameScreenTemplate : TriggersInGameScreenTemplate, SettingsScreenTemplate,
                                  LibraryTemplate};
    // This assignment replaces the list, so it must stay ahead of `InstallGate`, whose popups it
    // would otherwise drop.
    guiManager.popupTemplates = {SplashTemplate, RateAppPopupTemplate};

    Scripts::DI::MainSceneInstaller{guiManager, TriggerPreviewTemplate}.InstallBindings(container);
    InstallGate(guiManager, container);
    AddSharing(guiManager, container);
}

}  // namespace Velmora
