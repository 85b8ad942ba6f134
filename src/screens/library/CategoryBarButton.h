/*
 * Declares a category button whose selection is controlled by its owner, and a function that turns
 * a category into its name. Select and Deselect share one path, and the button keeps both the
 * logical state and the visible one.
 */
#pragma once

#include "content/settings/TriggerKinds.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticEvent.h"

class CategoryBarButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> label;
    /// Fades in while the button is selected.
    Engine::Ref<Engine::Graphic> selectionMark;
    Engine::Color defaultColor = Engine::WHITE;
    Engine::Color selectedColor = Engine::WHITE;
    // Times the fade of selectionMark as well as the title colour, since both follow emphasis.
    float changeTitleColorDuration = 0.3f;

    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> buttonClickCategoryEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> categoryClickEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> categoryNameParam;

    // Called on a click, before analytics. The click itself does not change the selection; that
    // takes a call to Select or Deselect.
    Engine::Callback<CategoryBarButton&> OnButtonClicked;

    /// Also names the button's object after the category.
    void Setup(TriggerCategory buttonCategory, std::string nameTerm);
    TriggerCategory Category() const { return category; }

    bool IsSelected() const { return isSelected; }
    void Select(bool isImmediate) { ShowSelection(true, isImmediate); }
    void Deselect(bool isImmediate) { ShowSelection(false, isImmediate); }

private:
    void Awake() override;
    void Button_OnClick();
    void ShowSelection(bool selected, bool isImmediate);
    void SetEmphasis(float value);

    TriggerCategory category = TriggerCategory::None;
    bool isSelected = false;
    // Runs from 0, deselected, to 1, selected. During a fade it lies between them, while
    // isSelected already holds the new state.
    float emphasis = 0;
    Engine::Tween selectionTween;
};

/// The enumerator's own name, for analytics and the log.
std::string CategoryName(TriggerCategory category);
