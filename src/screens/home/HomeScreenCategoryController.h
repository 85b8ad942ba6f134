#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "screens/slots/TriggerUISlot.h"

namespace Velmora::GUI {

/// Slots are made over several frames: one in the first, and this many in each that follows.
inline constexpr size_t SLOTS_PER_FRAME = 3;

/// One row of the home tab.
class HomeScreenCategoryController final : public Engine::Component {
public:
    enum class ScrollType { None = 0, Square = 1, Rect = 2 };

    Engine::Template<TriggerUISlot> slotTemplate;
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::Text> header;

    void Init(TriggerUISettingsList settingList, const std::string& headerKey,
              Engine::Callback<TriggerUISlot&> callback);

private:
    void OnEnable() override { StartRoutine(CreateSlots()); }
    Engine::Routine CreateSlots();

    TriggerUISettingsList triggers;
    Engine::Callback<TriggerUISlot&> onSlotClicked;
    size_t slotCount = 0;  ///< Kept here, so that a row whose tab is left half built carries on when it is back.
};

}  // namespace Velmora::GUI
