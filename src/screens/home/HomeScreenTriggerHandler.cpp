/*
 * Records the chosen trigger and its list in shared statistics, then raises an event whose
 * callback decides whether to leave the scene. On a yes, the play scene is noted as next and the
 * privacy policy scene is loaded.
 */
#include "screens/home/HomeScreenTriggerHandler.h"

#include "app/preferences/StatisticsManager.h"
#include "app/state/GameConstants.h"
#include "engine/di/Scenes.h"

namespace Velmora::GUI {

namespace {

void TriggerSettingClickCallback(bool isSelected) {
    if (!isSelected) return;
    StatisticsManager::NextSceneToLoad = GameConstants::INGAME_SCENE;
    Engine::Scenes::Load(GameConstants::PRIVACY_POLICY_SCENE);
}

}  // namespace

void HomeScreenTriggerHandler::Play(const TriggerRecord& trigger, TriggerUISettingsList list) {
    // Both values are stored before the event, since its callback may already load another scene.
    StatisticsManager::ActiveTriggerId = trigger->id;
    StatisticsManager::AvailableTriggerIds = std::move(list);
    SendEvent_NewTriggerSelected(trigger, {this, TriggerSettingClickCallback});
}

}  // namespace Velmora::GUI
