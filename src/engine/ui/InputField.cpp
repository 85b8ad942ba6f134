/*
 * Holds the text twice, as code points for editing and as UTF-8 for display and events; Replace is
 * the one place that changes both. Being selected gives the field focus, and while it has it,
 * Update blinks the caret, inserts typed text and handles keys. Each edit ends in MoveCaret, which
 * places the caret by the glyphs of the new layout and slides the text to keep it in view.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

constexpr float BLINK_SECONDS = 1.1f;

}  // namespace

void InputField::SetText(std::string_view text) {
    Replace(0, characters.size(), text);
}

// Clearing the selection tells only running handlers, so a field that is being disabled would miss
// it; hence the direct call. Whichever call comes second finds `focused` already false and
// returns.
void InputField::DeactivateInputField() {
    if (EventSystem::Selected() == &Object()) EventSystem::SetSelected(nullptr);
    OnDeselect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const float x = textComponent->GetRect().ScreenToLocal(event.position).x;
    size_t nearest = 0;
    // Every index is tried, since in right-to-left text the positions do not rise with the index.
    // A tie goes to the later one.
    for (size_t index = 1; index <= characters.size(); ++index) {
        if (std::abs(CaretX(index) - x) <= std::abs(CaretX(nearest) - x)) nearest = index;
    }
    MoveCaret(nearest);
}

void InputField::OnSelect(const PointerEvent&) {
    if (!IsInteractable() || std::exchange(focused, true)) return;
    Input::SetTextInputEnabled(true);
    MoveCaret(characters.size());
    onSelect.Raise(value);
}

void InputField::OnDeselect() {
    if (!std::exchange(focused, false)) return;
    Input::SetTextInputEnabled(false);
    caret->SetEnabled(false);
    // With `focused` already false this slides the text back, so that its beginning shows.
    MoveCaret(0);
    onDeselect.Raise(value);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    caret->SetEnabled(false);
    if (limitMark) limitMark->Object().SetActive(characters.size() >= characterLimit);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) return;
    // The window narrows while the limit mark shows, after the caret has been placed.
    if (textComponent->GetRect().Size().x != placedWidth) MoveCaret(caretIndex);
    // Kept within one blink: a sum of frames that grew for days would round each frame's step away.
    caretSeconds = std::fmod(caretSeconds + Time::Delta(), BLINK_SECONDS);
    // Lit for the first half of each blink. MoveCaret restarts the blink, so the caret shows while
    // it is being moved.
    caret->SetEnabled(caretSeconds < BLINK_SECONDS / 2);
    // Typed text goes in before the keys are handled, so a Return in the same frame submits it as
    // well.
    if (!Input::TypedText().empty()) Replace(caretIndex, caretIndex, Input::TypedText());
    for (const KeyPress& press : Input::KeyPresses()) {
        // Return and Escape end the focus, and the keys left in that frame are then ignored.
        if (focused) Handle(press);
    }
}

void InputField::Handle(const KeyPress& press) {
    if (press.control && press.key == Key('v')) return Replace(caretIndex, caretIndex, Input::ClipboardText());
    // Held within the text, so Backspace at the start and Delete at the end replace an empty range
    // and change nothing.
    const size_t before = caretIndex > 0 ? caretIndex - 1 : 0;
    const size_t after = std::min(caretIndex + 1, characters.size());
    switch (press.key) {
        case Key::Backspace: return Replace(before, caretIndex, "");
        case Key::Delete: return Replace(caretIndex, after, "");
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(characters.size());
        case Key::Return: onSubmit.Raise(value); [[fallthrough]];
        case Key::Escape: return DeactivateInputField();
        default: return;
    }
}

// Puts the text in place of the characters from `begin` up to, but not including, `end`; needs
// begin <= end <= the number of characters.
void InputField::Replace(size_t begin, size_t end, std::string_view text) {
    std::u32string added = Utf8::Decode(text);
    std::erase_if(added, [](char32_t character) { return character < U' ' || character == char32_t(Key::Delete); });
    const size_t kept = characters.size() - (end - begin);
    // With a limit of 10, replacing 3 of 8 characters keeps 5 and leaves room for 5. The inner
    // minimum stops the unsigned subtraction from wrapping when the text is already over the
    // limit.
    added.resize(std::min(added.size(), characterLimit - std::min(kept, characterLimit)));
    characters.replace(begin, end - begin, added);

    const std::string before = std::exchange(value, Utf8::Encode(characters));
    textComponent->SetText(value);
    if (placeholder) placeholder->SetEnabled(value.empty());
    if (limitMark) limitMark->Object().SetActive(characters.size() >= characterLimit);
    MoveCaret(begin + added.size());
    // Raised last, when text, marks and caret agree, and not at all if the text came out the same.
    if (value != before) onValueChanged.Raise(value);
}

void InputField::MoveCaret(size_t index) {
    caretIndex = index;
    caretSeconds = 0;
    RectTransform& text = textComponent->GetRect();
    placedWidth = text.Size().x;
    const float x = CaretX(index);
    caret->GetRect().SetLocalPosition({x, text.LocalRect().Center().y, 0});

    const float room = std::max(0.0f, text.Size().x - caret->GetRect().Size().x);
    const float along = x - text.LocalRect().min.x;
    const float overflow = std::max(0.0f, textComponent->GetLayout().size.x - room);
    // Slides no further than needed. With room for 100 and the caret 180 along, a shift of 0
    // becomes -80, which puts the caret at the right edge. The clamp below then keeps the text
    // from sliding past its own end.
    const float shift = focused ? std::clamp(text.AnchoredPosition().x, -along, room - along) : 0;
    text.SetAnchoredPosition({WholeGlyphShift(std::clamp(shift, -overflow, 0.0f), along), text.AnchoredPosition().y});
}

float InputField::WholeGlyphShift(float shift, float caretAlong) {
    if (shift >= 0) return shift;
    // The text slides on to the next glyph's start, which shows that glyph whole at the left edge and keeps the end
    // as far in as it was; unless the caret would then leave by that edge.
    float start = UNBOUNDED;
    for (const PlacedGlyph& glyph : textComponent->GetLayout().glyphs) {
        if (glyph.pen.x >= -shift) start = std::min(start, glyph.pen.x);
    }
    // If no glyph starts beyond the edge, `start` is still unbounded and the shift stays as it
    // was.
    return start <= caretAlong ? -start : shift;
}

/// At the trailing edge of the character before it.
float InputField::CaretX(size_t index) {
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : textComponent->GetLayout().glyphs) {
        // Glyphs may be out of character order, so all are searched for the last character before
        // the index. One without a glyph of its own falls back on an earlier one.
        if (glyph.character < index && (!before || glyph.character > before->character)) before = &glyph;
    }
    const float start = textComponent->Origin().x;
    if (!before) return start + (IsRightToLeft(characters) ? textComponent->GetLayout().size.x : 0);
    const bool rightToLeft = IsRightToLeft({&characters[before->character], 1});
    // A left-to-right glyph at 30 with an advance of 12 puts the caret at 42; a right-to-left one
    // ends at its left side, at 30.
    return start + before->pen.x + (rightToLeft ? 0 : before->advance);
}

}  // namespace Engine
