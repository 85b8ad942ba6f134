#pragma once

#include "content/catalogue/TriggerUISettings.h"
#include "content/profile/SaveData.h"
#include "content/settings/SlimeCreationSettings.h"
#include "engine/core/Event.h"

class DataCommutator;
class TriggerLoader;

namespace Velmora::Scripts::SlimeCreation {

enum class SettingsName { None, Force, Spring, Damping, ForceOffset, LerpDistance };

/// A signed step for one number of a slime's feel.
struct ContainerForSettings {
    SettingsName settingsName = SettingsName::None;
    float value = 0;
};

/// A sound described by its events and not by its bank.
struct ContainerForSounds {
    std::string soundName;
    std::vector<TouchAudioEventInfo> audioInfos;
    std::string localizationKey;
};

/// The slime being made. Every choice goes both to the live preview and to the record that is saved at the end.
class SlimeCreationController {
public:
    using Settings = SlimeCreationSettings;

    /// A longer name, typed or made from the translation, is cut.
    static constexpr size_t MAX_NAME_CHARACTERS = TriggerUISettingsBase::MAX_NAME_CHARACTERS;

    /// After every `UpdateTriggerParameters`.
    static inline Engine::Event<> ChangeSlimeSettingsEvent;

    SlimeCreationController(DataCommutator& dataCommutator, TriggerLoader& triggerLoader,
                            const SoundsLibrary& soundsLibrary, Settings& settings)
        : dataCommutator(dataCommutator),
          triggerLoader(triggerLoader),
          soundsLibrary(soundsLibrary),
          settings(settings) {}

    void Initialize();
    void Dispose();

    /// The slime's colour is written into `material`, so it should be a copy.
    void UpdateMaterial(std::shared_ptr<Engine::Material> material);
    void UpdateTriggerParameters(const std::vector<ContainerForSettings>& steps);
    void UpdateColorSettings(Engine::Color color, float intensive);
    void AddDecoration(const std::vector<std::string>& presetIds);
    void ChangeVibration(Brenquil::VibrationPlugin::VibrationType type);
    void UpdateSound(const std::string& soundBank);
    /// An empty name is ignored, and a long one cut.
    void UpdatePlayerName(const std::string& name);

    void ClearTriggerParameters();
    void ClearColor();
    void ClearDecoration();
    void ClearAudio();
    /// Gives the slime its default name, and returns it.
    std::string ClearTriggerName();

    /// Also makes it the trigger that play opens on next.
    /// Unless the profile cannot be written: then nothing is counted or changed.
    Engine::Result<> SaveNewTrigger();

private:
    MeshDeformerSettings& PreviewFeel() const { return preview->GetSlimeSettings()->meshDeformerSettings; }
    void RebuildPreview();

    DataCommutator& dataCommutator;
    TriggerLoader& triggerLoader;
    const SoundsLibrary& soundsLibrary;
    Settings& settings;

    std::shared_ptr<TriggerSettings> triggerSettings;
    TriggerInGameSeetingsUser* preview = nullptr;  ///< Those of `triggerSettings`; null without a sample slime.
    DeformerValues defaultSlimeSettings;
    PlayerProfile::TriggerContainer triggerContainer;
};

}  // namespace Velmora::Scripts::SlimeCreation
