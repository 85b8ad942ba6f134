#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

/// One line of editable text. A press gives it the keyboard; Return, Escape or a press elsewhere takes that away.
class InputField final : public Selectable, public ISelectHandler {
public:
    InputField() { pressedScale = 1; }

    /// It slides within its parent, which masks it, to keep the caret in sight.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Optional.
    Ref<Graphic> caret;        ///< A child of the text.
    size_t characterLimit = 256;
    /// Optional: shown while the text is as long as `characterLimit` allows.
    Ref<Graphic> limitMark;

    Event<const std::string&> onValueChanged;
    /// On Return, before it is deselected.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;

    const std::string& GetText() const { return value; }
    void SetText(std::string_view text);

    void DeactivateInputField();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect(const PointerEvent& event) override;
    void OnDeselect() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Handle(const KeyPress& press);
    /// Control characters, and whatever goes over the limit, are left out.
    void Replace(size_t begin, size_t end, std::string_view text);
    void MoveCaret(size_t index);
    /// Where the text, slid by `shift`, is cut by the window's left edge no longer inside a glyph. `caretAlong` is
    /// the caret's distance from the text's start.
    float WholeGlyphShift(float shift, float caretAlong);
    float CaretX(size_t index);

    std::string value;
    std::u32string characters;
    size_t caretIndex = 0;
    float caretSeconds = 0;  ///< Into the present blink.
    float placedWidth = 0;   ///< Of the text's rectangle when the caret was placed.
    bool focused = false;
};

}  // namespace Engine
