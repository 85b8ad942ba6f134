#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/selection/TriggerPick.h"
#include "screens/windows/BaseGUIControl.h"
#include "services/analytics/AnalyticEventParam.h"

class DataCommutator;
class DeviceEnvironment;
class SelectTriggerController;
class ShareButton;
class TriggerScrollController;

namespace Velmora::Scripts::Triggers {
class IconsLoader;
}

/// What both screens over a toy have: the strip, the toy's name, the favourite toggle, sharing and the way home.
class PlayScreenBase : public BaseGUIScreen {
public:
    Engine::Ref<TriggerScrollController> triggerScrollController;
    Engine::Ref<Engine::Text> materialNameText;
    Engine::Ref<ShareButton> shareButton;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Toggle> favoriteToggle;
    /// The trigger host writes the id of the toy on screen here.
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> lastActivatedTriggerId;

    void Activate(bool isImmediately, Engine::Callback<> callback) override;

protected:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Has the strip, which is set up by now, select the scene's first trigger.
    virtual void SelectFirstTrigger();
    /// Makes the controls speak of this trigger.
    virtual void ShowTrigger(const TriggerRecord& trigger);
    void BackButton_OnClick();

    SelectTriggerController* selectTriggerController = nullptr;

private:
    void Setup();
    void ShowTriggerOnScreen();
    void FavoriteToggle_OnValueChange(bool isFavorite);

    DataCommutator* dataCommutator = nullptr;
    Velmora::Scripts::Triggers::IconsLoader* iconsLoader = nullptr;
    DeviceEnvironment* deviceEnvironment = nullptr;
    bool isSetup = false;
    bool hasLoadEnded = false;
};
