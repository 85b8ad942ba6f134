/*
 * Groups a flat list of triggers by category, then cuts each group into columns of limited length,
 * keeping the input order within a category.
 */
#include "screens/library/LibraryColumns.h"

#include <algorithm>

#include "engine/core/Log.h"

std::vector<LibraryCategory> IndexateTriggers(const TriggerUISettingsList& triggers) {
    std::vector<LibraryCategory> categories;
    for (const auto& trigger : triggers) {
        auto group = std::ranges::find(categories, trigger->category, &LibraryCategory::category);
        if (group == categories.end()) {
            // With categories A, User, B coming in that order, the result is User, A, B. For a
            // category other than User, `group` is already the end, so the insertion appends.
            group = categories.insert(trigger->category == TriggerCategory::User ? categories.begin() : group,
                                      {trigger->category});
        }
        TriggerUISettingsList& members = group->triggerUISettings;
        if (std::ranges::count(members, trigger) == 0) members.push_back(trigger);
    }
    return categories;
}

std::vector<LibraryColumn> CalculateSlotsInfo(const std::vector<LibraryCategory>& categories, int triggersPerColumn) {
    std::vector<LibraryColumn> columns;
    for (const auto& [category, triggers] : categories) {
        columns.push_back({category});
        for (const auto& trigger : triggers) {
            if (std::ranges::count(columns.back().triggerUISettings, trigger->id, &TriggerUISettingsBase::id) > 0) {
                Engine::Log::Error("Find Settings dublicate with id: {}", trigger->id);
                continue;
            }
            // A column is closed only when one more trigger needs room, so no empty column trails:
            // with 7 per column, 15 triggers give 7, 7 and 1, and 14 give just two columns.
            if (std::ssize(columns.back().triggerUISettings) == triggersPerColumn) columns.push_back({category});
            columns.back().triggerUISettings.push_back(trigger);
        }
    }
    return columns;
}
