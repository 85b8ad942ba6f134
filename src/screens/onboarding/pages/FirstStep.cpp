/*
 * Fills the first page with numbered tiles when it is activated, each with its own picture and
 * sound, which plays at a tap if onboarding sounds are on.
 */
#include "screens/onboarding/pages/FirstStep.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/audio/Audio.h"

namespace OnBoarding {

void TriggersSlot::Init(const SlotInfo& info, int number, const AnimationSettings& settings) {
    Object().name += std::to_string(number);
    image->SetSprite(info.sprite);
    image->GetRect().SetAnchoredPosition(info.offset);
    slotSound = info.slotSoundName;
    orderNumber = number;
    animationSettings = settings;
    // Comes last, because the animation reads the settings, and its finish event carries the order
    // number.
    AnimateAppearing();
}

void TriggersSlot::PlaySound() const {
    if (!StatisticsManager::IsSoundForOnBoardingEnabled) return;
    const auto audioInstance = Engine::Audio::EventInstance::Create(slotSound);
    audioInstance.Start();
    audioInstance.Release();
}

void TriggersGrid::CreateSlots() {
    // The page is activated again when the user comes back to it, and a second pass would lay new
    // tiles over the old.
    if (!std::exchange(isInit, true)) InitializeSlots();
}

void TriggersGrid::InitializeSlots() {
    for (size_t i = 0; i < slotInfos.size(); ++i) {
        Engine::Instantiate(slotTemplate, Object()).Init(slotInfos[i], int(i), animationSettings);
    }
}

void FirstStep::ActivatePage() {
    BaseStep::ActivatePage();
    triggersGrid->CreateSlots();
}

}  // namespace OnBoarding
