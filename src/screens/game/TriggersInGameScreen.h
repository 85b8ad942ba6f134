/*
 * Declares the play screen's controls, the static events that they raise, and the overrides that
 * add auto-play, clearing and hints to the base screen.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "screens/game/PlayScreenBase.h"

class AutoPlayValue;
class CreateSlimeImageHintController;

/// The play screen: the controls round a toy, and the hints for someone new to it.
class TriggersInGameScreen final : public PlayScreenBase {
public:
    // Static, so GUIScreenFlowMain can listen to this and the next two without holding the screen.
    // Listeners must remove themselves, since the events outlive every scene.
    static inline Engine::Event<> OnSettingsButtonClick;
    static inline Engine::Event<> OnCreateTriggerButtonClick;
    static inline Engine::Event<> OnTriggersLibraryButtonClick;
    // Separate from the event of the same name in InGameScreen; a listener for both screens has to
    // add itself to each.
    static inline Engine::Event<> OnShareButtonClicked;

    Engine::Ref<Engine::Button> autoPlayButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> createTriggerButton;
    // Both library buttons raise the same event.
    Engine::Ref<Engine::Button> triggersLibraryButtonTop;
    Engine::Ref<Engine::Button> triggersLibraryButtonBottom;
    Engine::Ref<Engine::Button> clearButton;

    Engine::Ref<Engine::Image> autoPlayImage;
    std::shared_ptr<Engine::Sprite> onAutoPlaySprite;
    std::shared_ptr<Engine::Sprite> offAutoPlaySprite;
    /// Switched off with the screen.
    std::shared_ptr<AutoPlayValue> isAutoPlayEnabled;

    Engine::Template<Engine::SceneObject> fingerHintTemplate;
    Engine::Template<CreateSlimeImageHintController> createSlimeHintTemplate;
    // Parent of the image hint; the finger hint goes under the screen's own object.
    Engine::Ref<Engine::SceneObject> hintSpawnPlace;

    void Activate(bool isImmediately, Engine::Callback<> callback) override;
    void Deactivate(bool isImmediately, Engine::Callback<> callback) override;

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void OnDisable() override;

    void SelectFirstTrigger() override;
    void ShowTrigger(const TriggerRecord& trigger) override;
    void IsAutoPlayEnabled_OnValueUpdate(bool isOn);
    void CreateHints();
    void DestroyHints();

    // Looked up in Inject and set to 0 at each activation.
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> isLibrary;
    // The hints now on screen, which DestroyHints has to destroy.
    std::vector<Engine::Ref<Engine::SceneObject>> hints;
};
