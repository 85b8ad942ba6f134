#pragma once

#include "content/catalogue/TriggerUISettings.h"

struct LibraryCategory {
    TriggerCategory category = TriggerCategory::None;
    TriggerUISettingsList triggerUISettings;
};

/// One column is a category too, or a part of one.
using LibraryColumn = LibraryCategory;

/// The user's slimes first, and then each category where its first trigger stands.
std::vector<LibraryCategory> IndexateTriggers(const TriggerUISettingsList& triggers);

/// Each category starts a new column.
std::vector<LibraryColumn> CalculateSlotsInfo(const std::vector<LibraryCategory>& categories, int triggersPerColumn);
