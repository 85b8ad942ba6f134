/*
 * Holds the category buttons and the one that is highlighted. The buttons must be made before
 * `SelectCategory` can find them. Taps leave by `OnCategoryClicked`, and a changed highlight by
 * `OnNewCategorySelected`.
 */
#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "screens/library/CategoryBarButton.h"

/// A button for each category that the library holds.
class TriggerLibraryCategoriesBar final : public Engine::Component {
public:
    struct CategoriesBarButtonInfo {
        std::string localisationKey;
        TriggerCategory category = TriggerCategory::None;
    };

    Engine::Template<CategoryBarButton> buttonTemplate;
    Engine::Ref<Engine::SceneObject> buttonsRoot;
    /// A category that is not listed here gets no button.
    std::vector<CategoriesBarButtonInfo> infos;

    Engine::Callback<TriggerCategory> OnCategoryClicked;
    // Not raised when the selection is cleared or stays the same.
    Engine::Event<TriggerCategory> OnNewCategorySelected;

    void Setup(const std::vector<TriggerCategory>& categories);
    void Clear();
    // Adds to the buttons already there, whereas `Setup` clears them first.
    void CreateButtons(const std::vector<TriggerCategory>& categories);

    // Null when the last category asked for has no button.
    CategoryBarButton* SelectedButton() const { return selectedButton.Get(); }
    void SelectCategory(TriggerCategory category, bool isImmediate);

private:
    void CreateButton(const CategoriesBarButtonInfo& info);

    std::map<TriggerCategory, Engine::Ref<CategoryBarButton>> buttonByCategory;
    Engine::Ref<CategoryBarButton> selectedButton;
};
