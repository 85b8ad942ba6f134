/*
 * Keeps one sub-screen of the home scene active at a time, driven by a row of toggles. Awake lends
 * the shared edit button to each sub-screen and wires the toggles, then Start switches one on,
 * which opens its tab through the same handler as a tap.
 */
#include "screens/home/BottomTabController.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/core/Log.h"

using Velmora::GUI::IEditorButtonImplementer;

void BottomTabController::Awake() {
    for (const auto& subScreen : SubScreensList)
        subScreen->Get<IEditorButtonImplementer>()->SetEditButton(editButton.Get());
    if (ToggleList.empty()) Engine::Log::Error("Toggles count in list <= 0");
    for (size_t number = 0; number < ToggleList.size(); ++number) {
        ToggleList[number]->onValueChanged.Add(this, [this, number](bool isOn) { Toggle_OnClick(isOn, number); });
    }
}

void BottomTabController::Start() {
    const auto last = size_t(StatisticsManager::ActiveTabInMainScene);
    // A stored index beyond the list falls back to the first tab; a negative one becomes a huge
    // size_t and does the same.
    if (!ToggleList.empty()) ToggleList[last < ToggleList.size() ? last : 0]->SetIsOn(true);
}

void BottomTabController::Toggle_OnClick(bool isOn, size_t toggleNum) {
    if (!isOn || toggleNum >= SubScreensList.size() || SubScreensList[toggleNum]->ActiveSelf()) return;
    // The old tab is hidden first, since a favourites tab hides the shared edit button as it is
    // disabled, which must not follow the new tab's showing of it.
    for (const auto& subScreen : SubScreensList) subScreen->SetActive(false);
    for (const auto& label : toggleTextMeshList) label->SetColor(disableColor);

    SubScreensList[toggleNum]->SetActive(true);
    header->SetTerm(SubScreensList[toggleNum]->Get<IEditorButtonImplementer>()->headerLocKey);
    toggleTextMeshList[toggleNum]->SetColor(enableColor);
    StatisticsManager::ActiveTabInMainScene = int(toggleNum);
}
