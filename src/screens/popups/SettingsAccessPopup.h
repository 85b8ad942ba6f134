#pragma once

#include "engine/ui/Button.h"
#include "screens/windows/BaseGUIControl.h"

/// Offers the app's system settings to someone who has refused it a permission.
class SettingsAccessPopup : public BaseGUIPopup {
public:
    Engine::Ref<Engine::Button> openButton;
    Engine::Ref<Engine::Button> closeButton;

    /// Replaces any earlier one. It gets true for "open", before the popup hides.
    void RegisterCallback(Engine::Callback<bool> popupCallback) { OnPopupClose = std::move(popupCallback); }

private:
    void Awake() override {
        openButton->onClick.Add(this, [this] { Answer(true); });
        closeButton->onClick.Add(this, [this] { Answer(false); });
    }

    void Answer(bool opens) {
        const auto callback = OnPopupClose;  // It may register another.
        callback(opens);
        NeedGUIHideWindow(this);
    }

    Engine::Callback<bool> OnPopupClose;
};
