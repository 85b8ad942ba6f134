/*
 * Builds the home tab from configured categories, one row at a time, once the catalogue is filled.
 * For each category it picks a row template, resolves the configured names to ids and then to
 * trigger records, and hands these to the row, which makes its own slots. A click on a slot goes
 * to the shared handler. Opening the tab also reports damage to the saved profile, if there is any
 * to tell of.
 */
#include "screens/home/HomeScreenController.h"

#include "content/catalogue/DataCommutator.h"
#include "content/catalogue/TriggerNames.h"
#include "content/profile/PlayerProfileController.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/text/Localization.h"
#include "screens/popups/NativePopupController.h"

using namespace Engine;

namespace Velmora::Scripts::GUI {

std::vector<std::string> HomeScreenController::Category::TriggerIdList() const {
    using Tessavo::ApplicationUtils::EditorPopupHelper::PropertyReader;
    std::vector<std::string> ids;
    for (const std::string& name : triggerIdList) {
        // A name that matches a constant yields that constant's value; otherwise the name itself
        // is used as the id, so both forms can be mixed in one list.
        ids.push_back(
            PropertyReader::GetStaticFieldValueByName(Velmora::Settings::TriggerNames::FIELDS, name).value_or(name));
    }
    return ids;
}

void HomeScreenController::Inject(Container& container) {
    dataCommutator = &container.Get<DataCommutator>();
    profile = &container.Get<Velmora::Scripts::PlayerProfile::PlayerProfileController>();
}

void HomeScreenController::OnEnable() {
    if (const auto damage = profile->TakeDamage()) TellOfDamage(*damage);
    const auto build = [this] { StartRoutine(CreateRows()); };
    // Removed again in OnDisable, so that a catalogue filled while the tab is closed does not
    // start the rows; the next OnEnable then finds it filled.
    dataCommutator->IsTriggersContentFilled() ? build() : dataCommutator->OnTriggersContentFilled.Add(this, build);
}

void HomeScreenController::OnDisable() {
    dataCommutator->OnTriggersContentFilled.Remove(this);
}

Routine HomeScreenController::CreateRows() {
    while (nextCategory < settings.CategoriesList.size()) {
        // Advanced before the row is made, so neither a skipped category nor a wait leads to the
        // same one being handled again. Once all are done, reopening the tab adds no rows.
        const Category& category = settings.CategoriesList[nextCategory++];
        Row* row = GetControllerByType(category.scrollType);
        // A category with no usable template is passed over without spending a frame on it.
        if (!row) continue;
        row->Init(TriggersOf(category), Category::GetLocalizeKeyForCategoryName(),
                  {this, &HomeScreenController::TriggerSlot_OnClick});
        co_await EndOfFrame();
    }
}

void HomeScreenController::TellOfDamage(
    const Velmora::Scripts::PlayerProfile::PlayerProfileController::Damage& damage) {
    using namespace Engine::Localization;
    // The unread case has its own text and returns early, because the count of lost slimes is used
    // only for the messages below.
    if (damage.isLeftUnread) {
        return NativePopupController::ShowNativePopup(Translate("Home/unopened_title"),
                                                      Translate("Home/unopened_message"));
    }
    using Salvaged = Velmora::Scripts::PlayerProfile::SaveData::Salvaged;
    // The uncounted marker is tested before the numbers, so it never reaches the formatted text. A
    // loss of 0 or 1 has a fixed sentence, while 5 goes through Format with the number filled in.
    std::string message = damage.lostSlimes == Salvaged::UNCOUNTED ? Translate("Home/damaged_all")
                          : damage.lostSlimes == 0                 ? Translate("Home/damaged_none")
                          : damage.lostSlimes == 1                 ? Translate("Home/damaged_one")
                                                                   : Format("Home/damaged_many", damage.lostSlimes);
    if (damage.isCopyKept) message += " " + Translate("Home/damaged_copy");
    NativePopupController::ShowNativePopup(Translate("Home/damaged_title"), message);
}

HomeScreenController::Row* HomeScreenController::GetControllerByType(Row::ScrollType type) const {
    // None, and any value outside the enum, gives no row.
    if (type != Row::ScrollType::Rect && type != Row::ScrollType::Square) return nullptr;
    const Template<Row>& rowTemplate =
        type == Row::ScrollType::Rect ? categoryRectController : categorySquareController;
    return rowTemplate ? &Instantiate(rowTemplate, *parentForCategory) : nullptr;
}

TriggerUISettingsList HomeScreenController::TriggersOf(const Category& category) const {
    TriggerUISettingsList triggers;
    for (const std::string& id : category.TriggerIdList()) {
        // An unknown id is logged and left out, so the rest of the row still appears in its
        // configured order. If no id is known, the row is made with no slots.
        if (TriggerRecord trigger = dataCommutator->GetTriggerUiSettingsBase(id)) {
            triggers.push_back(std::move(trigger));
        } else {
            Log::Error("can't find trigger with id: {}", id);
        }
    }
    return triggers;
}

void HomeScreenController::TriggerSlot_OnClick(TriggerUISlot& clickedUiSlot) {
    // The list holds just the clicked trigger, unlike the favourites tab, which passes its whole
    // list.
    handler->Play(clickedUiSlot.GetTriggerSettings(), {clickedUiSlot.GetTriggerSettings()});
}

}  // namespace Velmora::Scripts::GUI
