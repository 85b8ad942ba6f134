#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< The lowest that was free when the finger came down.
    Vec2 position{0};  ///< Screen pixels.
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1;
};

/// A key that prints a character has that character's code, in lower case: `Key('v')`.
enum class Key {
    Other = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End
};

struct KeyPress {
    Key key = Key::Other;
    bool control = false;
    bool shift = false;
    bool repeat = false;
};

/// What the person did, as it stands for this whole frame. A press and its release never share a frame.
namespace Input {

/// In the order in which they came down.
std::span<const Touch> Touches();
bool TouchPressureSupported();
/// While off, a finger that comes down beside another is ignored until it lifts.
void SetMultitouchEnabled(bool enabled);

/// The left button. Fingers never show as the mouse.
Vec2 MousePosition();
bool MouseDown();
bool MouseHeld();
bool MouseUp();
/// Notches; positive is right and away from the person.
Vec2 MouseWheel();

std::span<const KeyPress> KeyPresses();
/// Went down in this frame; repeats do not count.
bool KeyDown(Key key);
bool AnyKeyDown();

/// While on, typing arrives as text and the system may show its keyboard.
void SetTextInputEnabled(bool enabled);
/// UTF-8.
const std::string& TypedText();
std::string ClipboardText();

}  // namespace Input
}  // namespace Engine
