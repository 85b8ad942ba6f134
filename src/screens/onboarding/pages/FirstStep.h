#pragma once

#include "engine/scene/Template.h"
#include "screens/onboarding/pages/BaseStep.h"
#include "screens/onboarding/pages/BouncingSlot.h"

namespace OnBoarding {

struct SlotInfo {
    std::string slotSoundName;
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Vec2 offset{0};  ///< Of the picture in its tile.
};

/// A tile that shows a toy and makes its sound.
class TriggersSlot final : public BouncingSlot {
public:
    void Init(const SlotInfo& info, int number, const AnimationSettings& settings);
    void PlaySound() const;

private:
    std::string ButtonName() const override { return "Tile : " + std::to_string(orderNumber); }
    void OnTapped() override { PlaySound(); }

    std::string slotSound;
};

class TriggersGrid final : public Engine::Component {
public:
    Engine::Template<TriggersSlot> slotTemplate;
    AnimationSettings animationSettings;
    std::vector<SlotInfo> slotInfos;

    /// Makes the tiles, the first time only.
    void CreateSlots();

private:
    void InitializeSlots();

    bool isInit = false;
};

/// The page of tiles.
class FirstStep final : public BaseStep {
public:
    Engine::Ref<TriggersGrid> triggersGrid;

    void ActivatePage() override;
};

}  // namespace OnBoarding
