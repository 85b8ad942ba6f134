/*
 * Runs a category button: a click reports to its owner and to analytics, while selection is set
 * from outside and shown by colour and a mark. Both looks follow one emphasis value, which is
 * either set at once or moved by a tween.
 */
#include "screens/library/CategoryBarButton.h"

#include "app/values/Extension.h"

using namespace Engine;
using namespace Tessavo::ApplicationUtils;

std::string CategoryName(TriggerCategory category) {
    static constexpr Extension::EnumName<TriggerCategory> NAMES[] = {{TriggerCategory::None, "None"},
                                                                     {TriggerCategory::User, "User"},
                                                                     {TriggerCategory::Slime, "Slime"},
                                                                     {TriggerCategory::Trigger, "Trigger"},
                                                                     {TriggerCategory::Decorated, "Decorated"}};
    return std::string(Extension::NameOf(category, NAMES));
}

void CategoryBarButton::Setup(TriggerCategory buttonCategory, std::string nameTerm) {
    category = buttonCategory;
    Object().name = CategoryName(category) + "Category";
    label->SetTerm(std::move(nameTerm));
}

void CategoryBarButton::Awake() {
    // Applies the stored value rather than 0, so a selection made before Awake is kept.
    SetEmphasis(emphasis);
    button->onClick.Add(this, &CategoryBarButton::Button_OnClick);
}

void CategoryBarButton::Button_OnClick() {
    OnButtonClicked(*this);
    // The parameter must hold this category before the events below are sent.
    categoryNameParam->Value = CategoryName(category);
    buttonClickCategoryEvent->SendEvent();
    categoryClickEvent->SendEvent();
}

void CategoryBarButton::ShowSelection(bool selected, bool isImmediate) {
    // An immediate call goes on even when the state is unchanged, so it can cut short a running
    // fade and jump to its end.
    if (std::exchange(isSelected, selected) == selected && !isImmediate) return;
    selectionTween.Kill();
    const float target = selected ? 1 : 0;
    if (isImmediate) return SetEmphasis(target);
    // Starts from the current emphasis: a button deselected at 0.6 fades from 0.6 to 0, without a
    // jump.
    selectionTween = Tween::To(*this, &CategoryBarButton::emphasis, &CategoryBarButton::SetEmphasis, target,
                               changeTitleColorDuration);
}

void CategoryBarButton::SetEmphasis(float value) {
    emphasis = value;
    label->SetColor(glm::mix(defaultColor, selectedColor, value));
    selectionMark->SetAlpha(value);
}
