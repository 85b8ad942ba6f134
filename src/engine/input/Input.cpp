/*
 * Turns SDL events, which come at uneven moments, into a picture of the input that holds still for
 * a frame. Handle only records what is pending: a finger's latest place and ending, a queue of
 * button changes, the arriving strokes. BeginFrame then moves that into the fields which the
 * queries read, so an event shows after the next BeginFrame and not before. Presses are paced on
 * the way, so that a tap shorter than a frame is still seen to begin and to end.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/input/Screen.h"
#include "engine/input/detail/InputEvents.h"

namespace Engine::Input {
namespace {

constexpr size_t MAX_FINGERS = 64;

// `touch` is what the game was last told, while `latest` and `ending` are what it has yet to hear.
// The entry outlives the lift of the finger until that ending has been reported.
struct Finger {
    SDL_TouchID device;
    SDL_FingerID systemId;
    Touch touch;
    Vec2 latest;
    bool reported = false;
    std::optional<TouchPhase> ending;
};

struct ButtonChange {
    bool down;
    Vec2 position;
};

/// What only lasts for a frame.
struct Strokes {
    Vec2 wheel{0};
    std::vector<KeyPress> keys;
    std::string text;
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    bool multitouch = true;
    bool pressureSeen = false;

    std::vector<ButtonChange> buttonChanges;
    Vec2 latestMouse{0};
    Vec2 mouse{0};
    bool held = false;
    bool wasHeld = false;

    Strokes arriving;
    Strokes current;
};

State& Current() {
    return RunState<State>::Current();
}

// Turns y upwards and makes it relative to the screen area. In a window 960 high, 100 from the top
// becomes 860 from the bottom, less the origin; 100.004 is first rounded to the nearest 64th,
// which is 100.
Vec2 ToScreen(Vec2 fromTopLeft) {
    constexpr float STEPS = 64;  // Sheds the rounding of positions that arrive as fractions of the window.
    const Vec2 inWindow(fromTopLeft.x, float(Screen::WindowSize().y) - fromTopLeft.y);
    return glm::round(inWindow * STEPS) / STEPS - Vec2(Screen::Origin());
}

bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// With 0 and 2 taken this gives 1. A lifted finger keeps its id until its ending is reported.
int LowestFreeId() {
    State& state = Current();
    int id = 0;
    while (std::ranges::any_of(state.fingers, [&](const Finger& finger) { return finger.touch.fingerId == id; })) ++id;
    return id;
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    State& state = Current();
    // SDL can present the mouse as a touch device, and such events would show one click twice.
    if (event.touchId == SDL_MOUSE_TOUCHID || IsTouchpad(event.touchId)) return;
    const Vec2 position = ToScreen(Vec2(event.x, event.y) * Vec2(Screen::WindowSize()));
    // Once set this stays set, so a later press at exactly 1 does not turn the real readings off
    // again.
    state.pressureSeen |= event.pressure > 0 && event.pressure < 1;  // Screens without it report a constant.
    const float pressure = state.pressureSeen ? event.pressure : 1;

    const auto finger = std::ranges::find_if(state.fingers, [&](const Finger& candidate) {
        // A lifted finger is passed over, so the system may use its id for a new one while the old
        // ending still waits.
        return candidate.device == event.touchId && candidate.systemId == event.fingerId && !candidate.ending;
    });
    if (finger != state.fingers.end()) {
        finger->latest = position;
        finger->touch.pressure = pressure;
        if (event.type == SDL_FINGERUP) finger->ending = TouchPhase::Ended;
        return;
    }

    // Fingers that are already lifting do not count as company, and an empty list counts as alone.
    // Only a down event adds a finger, so one that was refused stays unknown however much it
    // moves.
    const bool alone = std::ranges::all_of(state.fingers, [](const Finger& other) { return other.ending.has_value(); });
    if (event.type != SDL_FINGERDOWN || state.fingers.size() == MAX_FINGERS || !(state.multitouch || alone)) return;
    const Touch touch{.fingerId = LowestFreeId(), .position = position, .pressure = pressure};
    state.fingers.push_back({event.touchId, event.fingerId, touch, position});
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_AC_BACK: return Key::Escape;  // The system's back button, where there is one.
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Codes up to 127 carry over unchanged. Higher ones must not, because the enum goes on
        // from there: a code of 128 would pass for Key::Left.
        default: return code > 0 && code <= SDLK_DELETE ? Key(code) : Key::Other;
    }
}

void AdvanceFingers() {
    State& state = Current();
    state.touches.clear();
    for (Finger& finger : state.fingers) {
        Touch& touch = finger.touch;
        // The first report skips this block and stays Began at the place of the touch. Down at
        // (10, 10), a move to (14, 10) and a lift, all within one frame, give Began at (10, 10),
        // then Ended at (14, 10) with a delta of (4, 0).
        if (std::exchange(finger.reported, true)) {
            touch.deltaPosition = finger.latest - std::exchange(touch.position, finger.latest);
            const bool moved = touch.deltaPosition != Vec2(0);
            touch.phase = finger.ending.value_or(moved ? TouchPhase::Moved : TouchPhase::Stationary);
        }
        state.touches.push_back(touch);
    }
    // Relies on Ended and Canceled being the last phases of the enum. It tests the reported phase,
    // not `ending`, so a finger that has only shown Began is kept for one more frame.
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.touch.phase >= TouchPhase::Ended; });
}

/// One change of the button a frame, at the place where it happened.
void AdvanceMouse() {
    State& state = Current();
    state.wasHeld = state.held;
    state.mouse = state.latestMouse;
    if (state.buttonChanges.empty()) return;
    state.held = state.buttonChanges.front().down;
    // The place of the click wins over the latest one. Down at (5, 5) and up at (9, 5) in one
    // frame read as MouseDown at the first, then MouseUp at the second a frame later.
    state.mouse = state.buttonChanges.front().position;
    state.buttonChanges.erase(state.buttonChanges.begin());
}

}  // namespace

void Handle(const SDL_Event& event, float pixelsPerPoint) {
    State& state = Current();
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            state.latestMouse = ToScreen(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            state.latestMouse = ToScreen(Vec2(event.button.x, event.button.y) * pixelsPerPoint);
            state.buttonChanges.push_back({event.type == SDL_MOUSEBUTTONDOWN, state.latestMouse});
            break;
        case SDL_MOUSEWHEEL: state.arriving.wheel += Vec2(event.wheel.preciseX, event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            state.arriving.keys.push_back({ToKey(event.key.keysym.sym), (event.key.keysym.mod & KMOD_CTRL) != 0,
                                           (event.key.keysym.mod & KMOD_SHIFT) != 0, event.key.repeat != 0});
            break;
        case SDL_TEXTINPUT: state.arriving.text += event.text.text; break;
    }
}

void BeginFrame() {
    State& state = Current();
    AdvanceFingers();
    AdvanceMouse();
    // The swap also empties `arriving`; strokes that nobody read in the last frame are dropped
    // here.
    state.current = std::exchange(state.arriving, {});
}

// Nothing is released at once: the endings are queued and come out through BeginFrame. A finger
// already marked Ended keeps that phase. The button's release goes behind any changes still
// waiting, and a surplus one is not noticed, as MouseUp needs the button to have been held.
void CancelPresses() {
    State& state = Current();
    for (Finger& finger : state.fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
    if (state.held || !state.buttonChanges.empty()) state.buttonChanges.push_back({false, state.latestMouse});
}

std::unique_ptr<RunPart> MakeRunState() {
    return RunState<State>::Make();
}

std::span<const Touch> Touches() {
    State& state = Current();
    return state.touches;
}

bool TouchPressureSupported() {
    State& state = Current();
    return state.pressureSeen;
}

void SetMultitouchEnabled(bool enabled) {
    State& state = Current();
    state.multitouch = enabled;
}

Vec2 MousePosition() {
    State& state = Current();
    return state.mouse;
}

bool MouseDown() {
    State& state = Current();
    return state.held && !state.wasHeld;
}

bool MouseHeld() {
    State& state = Current();
    return state.held;
}

bool MouseUp() {
    State& state = Current();
    return state.wasHeld && !state.held;
}

Vec2 MouseWheel() {
    State& state = Current();
    return state.current.wheel;
}

std::span<const KeyPress> KeyPresses() {
    State& state = Current();
    return state.current.keys;
}

bool KeyDown(Key key) {
    return std::ranges::any_of(KeyPresses(),
                               [key](const KeyPress& press) { return press.key == key && !press.repeat; });
}

bool AnyKeyDown() {
    // With no key presses at all, `all_of` is true and the answer is false.
    return !std::ranges::all_of(KeyPresses(), &KeyPress::repeat);
}

void SetTextInputEnabled(bool enabled) {
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

const std::string& TypedText() {
    State& state = Current();
    return state.current.text;
}

std::string ClipboardText() {
    // SDL hands over ownership of this text; it is copied into the result before being freed.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace Engine::Input
