/*
 * Applies each choice of the creation screen to a live preview and to the record that is saved at
 * the end. `Initialize` comes first: it takes the sample slime, points `preview` into it and notes
 * its feel as the default. A new material or sound bank rebuilds the preview through the loader,
 * while colour, feel, decorations and vibration are changed in place. Without a sample, the edits
 * that need `preview` return at once and only the name can still change. `SaveNewTrigger` writes
 * the record and leaves the preview alone.
 */
#include "creation/SlimeCreationController.h"

#include "app/preferences/StatisticsManager.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "play/host/TriggerLoader.h"
#include "play/sound/TouchHandlerBase.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation {
namespace {

// Ties a setting's name to the number it changes and to its limits. The member pointer lets one
// loop serve every setting.
struct FeelRange {
    SettingsName name;
    float DeformerValues::*field;
    float min;
    float max;
};

// A name without a row here, such as `None`, is skipped by `UpdateTriggerParameters`.
constexpr FeelRange FEEL_RANGES[] = {
    {SettingsName::Force, &DeformerValues::force, 200, 700},
    {SettingsName::Spring, &DeformerValues::springForce, 1, 100},
    {SettingsName::Damping, &DeformerValues::damping, 1, 30},
    {SettingsName::ForceOffset, &DeformerValues::forceOffset, 0, 10},
    {SettingsName::LerpDistance, &DeformerValues::lerpDist, 1, 2},
};

/// Shaped like the first 14 characters of a GUID.
std::string NewSlimeId() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed, and one seed should give one id.
    const uint32_t head = Random::Bits();
    return fmt::format("{:08x}-{:04x}-", head, uint16_t(Random::Bits()));
}

}  // namespace

void SlimeCreationController::Initialize() {
    settings.UnloadMaterials();
    triggerContainer = {.BuilderVersion = settings.version,
                        .Id = NewSlimeId(),
                        .Color = WHITE,
                        .Vibration = settings.createdSlimeVibrationType};
    triggerSettings = settings.CopySample();
    // The record already has its id, colour and vibration by now, but there is nothing to preview.
    if (!triggerSettings) return;

    // Borrowed from the object that `triggerSettings` holds, so it is valid only as long as that
    // object is.
    preview = triggerSettings->InGameSettingsAs<TriggerInGameSeetingsUser>();
    preview->backgroundMaterial = settings.GetBackgorundMaterial();
    triggerSettings->vibrationType = triggerContainer.Vibration;
    // Taken before the user can change anything, as this is what `ClearTriggerParameters` goes
    // back to.
    defaultSlimeSettings = PreviewFeel();
    triggerContainer.TriggerSettings.UpdateValues(defaultSlimeSettings);
    triggerContainer.BankName = triggerSettings->soundBank;
    triggerLoader.SetNewTrigger(*triggerSettings, false);
}

void SlimeCreationController::Dispose() {
    // The borrowed pointer goes before its owner. The unused resources are unloaded last, when the
    // slime and the materials no longer hold on to them.
    preview = nullptr;
    triggerSettings.reset();
    settings.UnloadMaterials();
    Resources::UnloadUnused();
}

void SlimeCreationController::RebuildPreview() {
    triggerLoader.SetNewTrigger(*triggerSettings, true);
}

void SlimeCreationController::UpdateMaterial(std::shared_ptr<Material> material) {
    if (!preview) return;
    // The name has to be read before the next line moves `material` away and leaves it null.
    triggerContainer.Material = material->name;
    preview->slimeMaterial = std::move(material);
    // What clearing the colour goes back to is exactly what a slime saved without a colour shows.
    preview->UpdateColorFromTransparentSlime(WHITE, 0);
    // Has to run between the two colour updates: after the second one it would take in the user's
    // colour as well.
    preview->CachedMaterialData();
    // Puts the chosen colour back, so that a change of material does not lose it.
    preview->UpdateColorFromTransparentSlime(triggerContainer.Color, triggerContainer.Intensive);
    RebuildPreview();
}

// Steps add to the present number and are clamped one by one, so an overshoot is forgotten. Force
// at 650 with steps of +100 and -40 goes to 700 and then 660; with the steps swapped it goes to
// 610 and then 700.
void SlimeCreationController::UpdateTriggerParameters(const std::vector<ContainerForSettings>& steps) {
    if (!preview) return;
    for (const ContainerForSettings& step : steps) {
        const auto* range = std::ranges::find(FEEL_RANGES, step.settingsName, &FeelRange::name);
        if (range == std::end(FEEL_RANGES)) continue;
        float& number = PreviewFeel().*range->field;
        number = std::clamp(number + step.value, range->min, range->max);
    }
    // Copied once after the loop and before the event, so that listeners find the record and the
    // preview in agreement.
    triggerContainer.TriggerSettings.UpdateValues(PreviewFeel());
    ChangeSlimeSettingsEvent.Raise();
}

void SlimeCreationController::UpdateColorSettings(Color color, float intensive) {
    if (!preview) return;
    preview->UpdateColorFromTransparentSlime(color, intensive);
    // Kept for the save, and also for `UpdateMaterial`, which lays this colour over the next
    // material.
    triggerContainer.Color = color;
    triggerContainer.Intensive = intensive;
}

void SlimeCreationController::AddDecoration(const std::vector<std::string>& presetIds) {
    if (!preview) return;
    // Ids are appended without a check for duplicates, so a preset dropped twice is listed twice
    // in both places.
    for (auto* ids : {&preview->decorationPresetIds, &triggerContainer.DecorationIDs}) {
        ids->insert(ids->end(), presetIds.begin(), presetIds.end());
    }
    // Gets only the new ids, as the earlier ones were passed on when they were added.
    triggerLoader.AddDecorationToSlime(presetIds);
}

void SlimeCreationController::ChangeVibration(Brenquil::VibrationPlugin::VibrationType type) {
    if (!preview) return;
    triggerSettings->vibrationType = triggerContainer.Vibration = type;
    // Sets the running touch handler directly, which spares a rebuild.
    triggerLoader.CurrentTrigger().touchHandlerBase->SetVibrationType(type);
}

void SlimeCreationController::UpdateSound(const std::string& soundBank) {
    if (!preview) return;
    triggerContainer.BankName = soundBank;
    // `exchange` stores the new bank and returns the old one, so choosing the same bank again does
    // not rebuild the preview.
    if (std::exchange(triggerSettings->soundBank, soundBank) != soundBank) RebuildPreview();
}

void SlimeCreationController::UpdatePlayerName(const std::string& name) {
    if (!name.empty()) triggerContainer.Name = Engine::Utf8::Cut(name, MAX_NAME_CHARACTERS);
}

void SlimeCreationController::ClearTriggerParameters() {
    if (!preview) return;
    PreviewFeel().UpdateValues(defaultSlimeSettings);
    triggerContainer.TriggerSettings.UpdateValues(defaultSlimeSettings);
}

void SlimeCreationController::ClearColor() {
    if (!preview) return;
    preview->ResetColor();
    // `UpdateMaterial` reads these two as well, so a material picked later starts without the
    // cleared colour.
    triggerContainer.Color = CLEAR;
    triggerContainer.Intensive = 0;
}

void SlimeCreationController::ClearDecoration() {
    if (!preview) return;
    preview->decorationPresetIds.clear();
    triggerContainer.DecorationIDs.clear();
    triggerLoader.ClearAllDecoration();
}

void SlimeCreationController::ClearAudio() {
    UpdateSound(soundsLibrary.DefaultSoundBankName());
}

// With a count of 4 the number is 5, and the fallback name is "#5".
std::string SlimeCreationController::ClearTriggerName() {
    const int number = dataCommutator.CreativeTriggerCount() + 1;
    const std::string name = Localization::Format("Slime creation/default_name", number);
    // A table without the term still names it.
    triggerContainer.Name = name.empty() ? fmt::format("#{}", number) : Engine::Utf8::Cut(name, MAX_NAME_CHARACTERS);
    return triggerContainer.Name;
}

// Can be called again after a failed write: the record is kept, and its id is replaced only if it
// is already taken.
Engine::Result<> SlimeCreationController::SaveNewTrigger() {
    // Runs that replay one seed draw the same ids.
    while (dataCommutator.GetTriggerUISettingsWithId(triggerContainer.Id)) triggerContainer.Id = NewSlimeId();
    if (auto written = dataCommutator.WriteNewTrigger(triggerContainer); !written) return written;
    StatisticsManager::ActiveTriggerId = triggerContainer.Id;
    StatisticsManager::AvailableTriggerIds.clear();  // That list lacks the new slime, so play would pass it over.
    StatisticsManager::SetCountCreatedSlimesAll(StatisticsManager::OneMore(StatisticsManager::CountCreatedSlimesAll()));
    ++StatisticsManager::CountCreatedSlimesInSession;
    return {};
}

}  // namespace Velmora::Scripts::SlimeCreation
