#pragma once

#include "engine/scene/Template.h"
#include "screens/home/HomeScreenTriggerHandler.h"
#include "screens/home/IEditorButtonImplementer.h"
#include "screens/slots/TriggerUISlotFavourite.h"

class DataCommutator;

/// The favourites tab. It builds its slots anew, over a few frames, each time it is opened.
class FavoritesScreenController : public Engine::Component, public Velmora::GUI::IEditorButtonImplementer {
public:
    using EditState = ::EditState;

    Engine::Template<TriggerUISlotFavourite> slotTemplate;
    Engine::Ref<Engine::SceneObject> parentForTriggers;
    Engine::Ref<Velmora::GUI::HomeScreenTriggerHandler> handler;
    /// Shown while the list is empty.
    Engine::Ref<Engine::SceneObject> emptyNote;

protected:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The catalogue's own list, which follows every removal.
    virtual const TriggerUISettingsList& TriggersList() const;
    virtual void BeginCreateContent() {}
    virtual void EndCreateContent() {}
    virtual Engine::Result<> RemoveFromCatalogue(const std::string& id);
    /// Of the alert that tells of a removal that could not be saved.
    virtual const char* NotRemovedTitle() const { return "Favorites/not_removed_title"; }

    DataCommutator* dataCommutator = nullptr;

private:
    void Init();
    Engine::Routine CreateSlots(TriggerUISettingsList triggers);
    void CheckStatusScreenMode();
    void SetEditState(EditState state);
    void EditButtonClick();
    void TriggerSlot_OnClick(TriggerUISlot& clickedUiSlot);
    void RemoveTriggerFromList(TriggerUISlotFavourite& slot);

    std::vector<Engine::Ref<TriggerUISlotFavourite>> scrollUserTriggerSlots;
    EditState editState = EditState::Idle;
};
