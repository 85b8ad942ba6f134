#pragma once

#include "screens/windows/BaseGUIControl.h"

class StarsController;

/// Asks for a rating, and keeps count of how often it was shown and how it was answered.
class RateAppPopup final : public BaseGUIPopup {
public:
    /// True for any star.
    static inline Engine::Event<bool> OnRateAppPopupFinished;

    Engine::Ref<StarsController> starsController;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowScreenDone() override;
    void OnRateAppExit(bool result);
};
