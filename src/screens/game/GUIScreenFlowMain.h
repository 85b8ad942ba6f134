#pragma once

#include "screens/windows/GUIManagerBase.h"

class DataCommutator;

/// `Selected` from each selection until the first touch of that toy.
enum class MaterialTouchState { None = 0, Selected = 1, Interacted = 2 };

/// The play scene's windows: the play screen under a splash, the screens that its buttons open, and the rating prompt.
class GUIScreenFlowMain final : public GUIManagerBase {
public:
    MaterialTouchState materialTouchState = MaterialTouchState::None;

    /// Does nothing until the catalogue is filled.
    void ShowStartWindow();
    void ShowTriggersInGameScreen() { ShowScreen(ScreenTypes::TriggersInGame, true); }
    /// At most twice ever, and never over another popup.
    bool IsCanShowRateAppPopup() const;
    /// Until its first touch.
    void MarkTriggerSelected() override { materialTouchState = MaterialTouchState::Selected; }

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void CreateWindows() override;
    void BaseGUIControl_OnNeedCloseWindow(BaseGUIControl* window) override;
    void TouchInGameDetector_OnInGameSurfaceTouchedEvent();

    DataCommutator* dataCommutator = nullptr;
};
