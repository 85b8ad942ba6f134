#pragma once

#include "screens/slots/TriggerUISlotNamed.h"

enum class EditState { Idle = 1, Edit = 2 };

/// A slot of the favourites or of the user's slimes. While its tab is edited it can be removed, but not played.
class TriggerUISlotFavourite final : public TriggerUISlotNamed {
public:
    Engine::Ref<Engine::Button> removeButton;

    /// The list destroys the slot once the removal is saved.
    Engine::Callback<TriggerUISlotFavourite&> RemoveFavouriteTriggerClicked;

    void Init(TriggerRecord settings, float selectedScale) override;
    void SetEditState(EditState state);

private:
    void Awake() override;
    void EnablingButton_OnClick() override;
    void RemoveButton_OnClick();

    EditState currentState = EditState::Idle;
};
