#pragma once

#include "content/bundles/BundlesManager.h"
#include "creation/ingredients/SelectSound.h"
#include "creation/views/SlimeCreationBaseStep.h"
#include "engine/ui/Button.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The sound step: a button that names the present sound, and opens a list of all that are on the device.
class SelectSoundStepController final : public SlimeCreationBaseStep {
public:
    Engine::Ref<Engine::Button> setButton;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::SceneObject> popup;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;  ///< They leave the list without a new choice.
    Engine::Ref<Engine::ToggleGroup> popupToggleGroup;
    Engine::Template<SelectSound> prefab;
    Engine::Ref<Engine::SceneObject> parent;
    std::string category;  ///< Of the banks' terms.
    AnalyticsEvent showSoundListAnalyticEvent;
    AnalyticsEvent hideSoundListAnalyticEvent;

    void Clear() override;

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void OnSoundSelected(SelectSound& sound);
    void TogglePopup(bool isOpen);

    std::vector<Engine::Ref<SelectSound>> sounds;
    const SoundsLibrary* soundsLibrary = nullptr;
    const Tessavo::BundlesSystem::BundlesManager* bundlesManager = nullptr;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
