#pragma once

#include "content/profile/PlayerProfileController.h"
#include "screens/home/HomeScreenCategoryController.h"
#include "screens/home/HomeScreenTriggerHandler.h"
#include "screens/home/IEditorButtonImplementer.h"

class DataCommutator;

namespace Velmora::Scripts::GUI {

/// The home tab: rows of every built-in trigger, made one to a frame.
class HomeScreenController final : public Engine::Component, public Velmora::GUI::IEditorButtonImplementer {
public:
    using Row = Velmora::GUI::HomeScreenCategoryController;

    struct Category {
        Row::ScrollType scrollType = Row::ScrollType::None;
        /// The names of `TriggerNames` constants.
        std::vector<std::string> triggerIdList;

        /// Their values. A name that is no constant's stands for itself.
        std::vector<std::string> TriggerIdList() const;
        /// Rows have no titles.
        static std::string GetLocalizeKeyForCategoryName() { return {}; }
    };

    struct Settings {
        std::vector<Category> CategoriesList;
    };

    Settings settings;
    Engine::Ref<Velmora::GUI::HomeScreenTriggerHandler> handler;
    Engine::Template<Row> categorySquareController;
    Engine::Template<Row> categoryRectController;
    Engine::Ref<Engine::SceneObject> parentForCategory;

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine CreateRows();
    Row* GetControllerByType(Row::ScrollType type) const;
    TriggerUISettingsList TriggersOf(const Category& category) const;
    void TriggerSlot_OnClick(TriggerUISlot& clickedUiSlot);
    /// Once a run, what damage to the saved slimes cost.
    static void TellOfDamage(const Velmora::Scripts::PlayerProfile::PlayerProfileController::Damage& damage);

    DataCommutator* dataCommutator = nullptr;
    Velmora::Scripts::PlayerProfile::PlayerProfileController* profile = nullptr;
    size_t nextCategory = 0;  ///< Kept here, so that a tab that is left half built carries on when it is back.
};

}  // namespace Velmora::Scripts::GUI
