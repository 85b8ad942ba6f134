#pragma once

#include "engine/scene/Component.h"
#include "screens/selection/TriggerPick.h"

namespace Velmora::GUI {

/// The way from every tab of the home scene to the gate.
class HomeScreenTriggerHandler final : public Engine::Component {
public:
    static inline TriggerPickEvent NewTriggerSelected;

    void SendEvent_NewTriggerSelected(const TriggerRecord& trigger, Engine::Callback<bool> callback) {
        NewTriggerSelected.Raise(trigger, std::move(callback));
    }

    /// Hands a trigger to the gate and, if it is selected, hops to the play scene, whose strip shows `list`.
    void Play(const TriggerRecord& trigger, TriggerUISettingsList list);
};

}  // namespace Velmora::GUI
