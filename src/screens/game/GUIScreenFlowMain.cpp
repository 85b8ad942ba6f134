/*
 * Directs the play scene's windows. Static events from the play screen, the library and the touch
 * detector are turned into screen changes, scene loads and popups. The start window waits for the
 * catalogue, and the first touch after each selection counts a toy as played and may bring up the
 * rating prompt.
 */
#include "screens/game/GUIScreenFlowMain.h"

#include "app/preferences/StatisticsManager.h"
#include "app/state/AppStateHandler.h"
#include "app/state/GameConstants.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/di/Scenes.h"
#include "play/touch/TouchInGameDetector.h"
#include "screens/game/TriggersInGameScreen.h"
#include "screens/library/TriggersLibraryScreen.h"
#include "screens/selection/SelectTriggerController.h"

using Statistics = StatisticsManager;
using Velmora::Scripts::Touches::TouchInGameDetector;

namespace {

/// How many toys are played before the first offer to rate the app, and before the second.
constexpr int TOYS_BEFORE_FIRST_OFFER = 3;
// Compared with "more than", so the second offer can come from the seventh toy on.
constexpr int TOYS_BEFORE_SECOND_OFFER = 6;

void OpenCreation() {
    Engine::Scenes::Load(GameConstants::SLIME_CREATION_SCENE);
}

}  // namespace

void GUIScreenFlowMain::ShowStartWindow() {
    // Reached both from CreateWindows and from the catalogue's event. If the catalogue is not
    // filled yet, the event brings the call back later.
    if (!dataCommutator->IsTriggersContentFilled()) return;
    Statistics::SetIsOnBoardingCompleted(true);
    ShowScreen(ScreenTypes::TriggersInGame, true, true, false);
    ShowPopup(PopupTypes::InGameSplash, true);
}

bool GUIScreenFlowMain::IsCanShowRateAppPopup() const {
    // An offer held back by another popup is not lost: the count stays above the limit, so the
    // first touch of the next toy asks again.
    if (ActivePopup()) return false;
    const int toysPlayed = Statistics::MaterialsCountSinceSecondSessionStart();
    const bool wasDeclinedOnce =
        Statistics::RateAppDialogUserRespondUnsuccessCount() == 1 && Statistics::RateAppDialogShowedCount() == 1;
    // With a limit of 3, a count of 3 gives no offer and 4 does. After one showing that was
    // declined, 6 gives none and 7 does. A second showing makes both conditions false for good.
    return (!Statistics::IsRateAppDialogShowed() && toysPlayed > TOYS_BEFORE_FIRST_OFFER) ||
           (wasDeclinedOnce && toysPlayed > TOYS_BEFORE_SECOND_OFFER);
}

void GUIScreenFlowMain::Inject(Engine::Container& container) {
    GUIManagerBase::Inject(container);
    dataCommutator = &container.Get<DataCommutator>();
}

void GUIScreenFlowMain::OnEnable() {
    GUIManagerBase::OnEnable();
    TriggersInGameScreen::OnSettingsButtonClick.Add(this, [this] { ShowScreen(ScreenTypes::Settings, false); });
    TriggersInGameScreen::OnTriggersLibraryButtonClick.Add(this,
                                                           [this] { ShowScreen(ScreenTypes::TriggersLibrary, false); });
    TriggersInGameScreen::OnCreateTriggerButtonClick.Add(this, OpenCreation);
    TriggersLibraryScreen::CreateTriggerOnClick.Add(this, OpenCreation);
    // Raised for every touch of the surface; the handler picks out the ones that count.
    TouchInGameDetector::InGameSurfaceTouchedEvent.Add(
        this, &GUIScreenFlowMain::TouchInGameDetector_OnInGameSurfaceTouchedEvent);
    SelectTriggerController::OnTriggerSelectedEvent.Add(this, [this] { DeactivatePopup(PopupTypes::InGameSplash); });
}

void GUIScreenFlowMain::Start() {
    AppStateHandler::SetNewState(AppState::SlimeSimulation);
    dataCommutator->OnTriggersContentFilled.Add(this, &GUIScreenFlowMain::ShowStartWindow);
    CreateWindows();
}

void GUIScreenFlowMain::OnDisable() {
    // These events are static and outlive the scene, so each handler added in OnEnable has to be
    // removed here. One left behind would be called for a manager that is gone.
    GUIManagerBase::OnDisable();
    TriggersInGameScreen::OnSettingsButtonClick.Remove(this);
    TriggersInGameScreen::OnTriggersLibraryButtonClick.Remove(this);
    TriggersInGameScreen::OnCreateTriggerButtonClick.Remove(this);
    TriggersLibraryScreen::CreateTriggerOnClick.Remove(this);
    TouchInGameDetector::InGameSurfaceTouchedEvent.Remove(this);
    SelectTriggerController::OnTriggerSelectedEvent.Remove(this);
}

void GUIScreenFlowMain::CreateWindows() {
    // Touches made before a toy is selected are not counted.
    materialTouchState = MaterialTouchState::None;
    GUIManagerBase::CreateWindows();
    ShowStartWindow();
}

void GUIScreenFlowMain::BaseGUIControl_OnNeedCloseWindow(BaseGUIControl* window) {
    // The cast gives null for a window that is not a screen, such as a popup, and that goes to the
    // base class.
    const auto* screen = dynamic_cast<BaseGUIScreen*>(window);
    const ScreenTypes type = screen ? screen->ScreenType() : ScreenTypes::None;
    if (type == ScreenTypes::Settings || type == ScreenTypes::TriggersLibrary) return ShowTriggersInGameScreen();
    GUIManagerBase::BaseGUIControl_OnNeedCloseWindow(window);
}

void GUIScreenFlowMain::TouchInGameDetector_OnInGameSurfaceTouchedEvent() {
    // One count per selection: further touches find Interacted and stop here, until
    // MarkTriggerSelected sets Selected again.
    if (materialTouchState != MaterialTouchState::Selected) return;
    materialTouchState = MaterialTouchState::Interacted;
    // Stored before the check below, which reads this count.
    Statistics::SetMaterialsCountSinceSecondSessionStart(
        Statistics::OneMore(Statistics::MaterialsCountSinceSecondSessionStart()));
    if (IsCanShowRateAppPopup()) ShowPopup(PopupTypes::RateApp);
}
