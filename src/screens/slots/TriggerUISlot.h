#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "screens/selection/TriggerPick.h"

class LockImage;
class ScrollIcon;
class TriggerLoadChecker;

namespace Tessavo::Network {
class NetworkController;
}

/// The tile of one trigger in any list. A tap is passed on when the trigger's content is on the device, and otherwise
/// starts its download.
class TriggerUISlot : public Engine::Component {
public:
    Engine::Ref<Engine::Button> enablingButton;
    Engine::Ref<ScrollIcon> scrollIcon;
    Engine::Ref<TriggerLoadChecker> triggerLoadChecker;
    Engine::Ref<LockImage> lockImage;
    /// They fade in while the slot is selected.
    std::vector<Engine::Ref<Engine::Graphic>> selectionMarks;

    Engine::Callback<TriggerUISlot&> OnScrollSlotClicked;

    /// Also names the slot's object after the trigger. May be called again with another.
    virtual void Init(TriggerRecord settings, float selectedScale);
    virtual void Select(bool isImmediate) { ShowSelection(true, isImmediate); }
    virtual void Deselect(bool isImmediate) { ShowSelection(false, isImmediate); }

    bool IsSelected() const { return isSelected; }
    const TriggerRecord& GetTriggerSettings() const { return slotSettings; }
    const std::string& Id() const { return slotSettings->id; }

protected:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateLockImage(bool isForcibly);
    virtual void EnablingButton_OnClick();

private:
    void HandleLoadableTriggerClick();
    /// Says why in one alert; the slot shows its download mark again meanwhile.
    void OnDownloadFailed(int code);
    void ShowSelection(bool selected, bool isImmediate);
    void SetEmphasis(float value);

    const Tessavo::Network::NetworkController* networkController = nullptr;
    TriggerRecord slotSettings;
    float scaleMultiplier = 1;
    bool isSelected = false;
    float emphasis = 0;  ///< From 0, deselected, to 1.
    Engine::Tween selectionTween;
};

/// A list that can mark a trigger by its id.
class ITriggerUISlotSelector {
public:
    virtual ~ITriggerUISlotSelector() = default;
    virtual void SelectTriggerWithId(const std::string& id, bool option) = 0;
};
