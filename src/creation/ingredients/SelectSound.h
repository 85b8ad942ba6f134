/*
 * Declares a sound row that joins a toggle group and announces itself when chosen. The event
 * belongs to the row and is not static, so a listener has to subscribe to each row.
 */
#pragma once

#include "creation/CreationAnalytics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// One row of the list of sounds.
class SelectSound final : public Engine::Component {
public:
    /// When it is switched on.
    Engine::Event<SelectSound&> SelectSoundEvent;

    Engine::Ref<Engine::Toggle> toggleButton;
    Engine::Ref<Engine::Text> soundText;
    AnalyticsEvent soundClickEvent;
    // Filled with the bank's name just before `soundClickEvent` is sent.
    TextParam soundNameParam;

    void Initialization(const std::string& bank, Engine::ToggleGroup& group, const std::string& category, bool isOn);
    const std::string& SoundBank() const { return soundBank; }

private:
    void OnToggled(bool isOn);

    std::string soundBank;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
