/*
 * Connects the category bar with the scrolling columns and chooses the trigger to open on. When
 * the window starts to show, the first call builds both from the catalogue, and the last activated
 * trigger is then selected if it has an ID. After that the two sides drive each other: a tapped
 * button scrolls the columns, and a scrolled column moves the highlight.
 */
#include "screens/library/TriggersLibraryController.h"

#include "content/catalogue/DataCommutator.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "screens/library/TriggerLibraryCategoriesBar.h"
#include "screens/library/TriggersLibraryScrollController.h"

void TriggersLibraryController::ChangeGUIComponentState(ComponentNotifyType componentNotifyType) {
    if (componentNotifyType != ComponentNotifyType::StartShow) return;
    Init();
    if (lastActivatedTriggerId->Value.empty()) return Engine::Log::Error("try to select trigger without ID");
    SelectTriggerItem(lastActivatedTriggerId->Value, true);
}

void TriggersLibraryController::SelectTriggerItem(const std::string& id, bool isImmediate) {
    // An unknown id leaves the bar alone but still goes to the columns, which fall back to the
    // first one.
    if (const auto trigger = dataCommutator->GetTriggerUISettingsWithId(id)) {
        categoriesBar->SelectCategory(trigger->category, isImmediate);
    }
    scrollController->SelectTriggerWithId(id, isImmediate);
}

void TriggersLibraryController::Inject(Engine::Container& container) {
    dataCommutator = &container.Get<DataCommutator>();
}

void TriggersLibraryController::Init() {
    if (std::exchange(isInited, true)) return;
    const std::vector<LibraryCategory> groups = IndexateTriggers(dataCommutator->GetAllTriggerScrollSlotSettings());
    std::vector<TriggerCategory> allCategories;
    for (const LibraryCategory& group : groups) allCategories.push_back(group.category);
    categoriesBar->Setup(allCategories);

    // The two links do not loop, as `SelectCategory` moves the highlight without calling
    // `OnCategoryClicked`. Both are in place before the columns are set up.
    categoriesBar->OnCategoryClicked = {scrollController.Get(), &TriggersLibraryScrollController::ScrollAtCategory};
    scrollController->OnScrolledToCategory = {
        this, [this](TriggerCategory category) { categoriesBar->SelectCategory(category, false); }};
    scrollController->Setup(groups);
}
