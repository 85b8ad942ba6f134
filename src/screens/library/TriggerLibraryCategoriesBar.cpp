/*
 * Builds the row of category buttons and moves the highlight between them. `Setup` replaces the
 * row with buttons for the categories given, and `buttonByCategory` then leads from a category to
 * its button. `SelectCategory` uses that map to find the button to mark and remembers it in
 * `selectedButton`.
 */
#include "screens/library/TriggerLibraryCategoriesBar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"

using namespace Engine;

void TriggerLibraryCategoriesBar::Setup(const std::vector<TriggerCategory>& categories) {
    Clear();
    CreateButtons(categories);
}

void TriggerLibraryCategoriesBar::Clear() {
    // The map is emptied before the first button is destroyed, so no lookup can find a button that
    // is going away.
    for (const auto& [category, button] : std::exchange(buttonByCategory, {})) Destroy(button->Object());
}

void TriggerLibraryCategoriesBar::CreateButtons(const std::vector<TriggerCategory>& categories) {
    for (const TriggerCategory category : categories) {
        const auto info = std::ranges::find(infos, category, &CategoriesBarButtonInfo::category);
        if (info != infos.end()) CreateButton(*info);
    }
}

void TriggerLibraryCategoriesBar::SelectCategory(TriggerCategory category, bool isImmediate) {
    const auto found = buttonByCategory.find(category);
    // A category without a button leaves nothing selected, and the old highlight is still taken
    // off below.
    const auto before = std::exchange(selectedButton, found == buttonByCategory.end() ? nullptr : found->second);
    if (before && before != selectedButton) before->Deselect(isImmediate);
    if (!selectedButton) return;
    // Raised only on a change, and after `selectedButton` is set, so listeners already see the new
    // button there. The same category again just repeats `Select`.
    if (before != selectedButton) OnNewCategorySelected.Raise(category);
    selectedButton->Select(isImmediate);
}

/// A tap only asks for the scroll. The highlight follows when the columns report their category.
void TriggerLibraryCategoriesBar::CreateButton(const CategoriesBarButtonInfo& info) {
    CategoryBarButton& button = Instantiate(buttonTemplate, *buttonsRoot);
    button.OnButtonClicked = {this, [this](CategoryBarButton& tapped) { OnCategoryClicked(tapped.Category()); }};
    if (Localization::Translate(info.localisationKey).empty()) Log::Error("You lose category localisation key");
    button.Setup(info.category, info.localisationKey);
    if (!buttonByCategory.emplace(info.category, button).second) {
        Log::Error("When adding category Button Find category Dublicate: {}", CategoryName(info.category));
    }
}
