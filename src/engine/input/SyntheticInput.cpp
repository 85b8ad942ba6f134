/*
 * Fills in SDL events and queues them, so that made-up input takes the same road as a device's.
 * Callers speak in screen pixels with y upwards, and each position is turned back into the
 * window's top-left coordinates, undoing what the input code does on arrival. Fields not named are
 * zero, which also keeps mouse events from being taken for touches.
 */
#include "engine/input/SyntheticInput.h"

#include <SDL_events.h>

#include "engine/input/Screen.h"

namespace Engine::SyntheticInput {
namespace {

constexpr SDL_TouchID TOUCH_SCREEN = 1;

Vec2 FromWindowTop(Vec2 position) {
    const Vec2 inWindow = position + Vec2(Screen::Origin());
    return {inWindow.x, float(Screen::WindowSize().y) - inWindow.y};
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushFinger(Uint32 type, int64_t finger, Vec2 position) {
    // SDL gives finger positions as shares of the window: 270 across a window 540 wide is 0.5.
    const Vec2 share = FromWindowTop(position) / Vec2(Screen::WindowSize());
    Push({.tfinger = {
              .type = type, .touchId = TOUCH_SCREEN, .fingerId = finger, .x = share.x, .y = share.y, .pressure = 1}});
}

void PushWindow(Uint8 what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

SDL_Keycode ToKeycode(Key key) {
    static constexpr SDL_Keycode MOVING_KEYS[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_HOME, SDLK_END};
    // The table must follow the enum's order from Left to End: Up is 130, two past Left, and picks
    // SDLK_UP. Lower keys already equal their SDL codes.
    return key >= Key::Left ? MOVING_KEYS[int(key) - int(Key::Left)] : SDL_Keycode(key);
}

}  // namespace

void FingerDown(int64_t finger, Vec2 position) {
    PushFinger(SDL_FINGERDOWN, finger, position);
}

void FingerMove(int64_t finger, Vec2 position) {
    PushFinger(SDL_FINGERMOTION, finger, position);
}

void FingerUp(int64_t finger, Vec2 position) {
    PushFinger(SDL_FINGERUP, finger, position);
}

void MouseMove(Vec2 position) {
    const glm::ivec2 at = FromWindowTop(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y}});
}

void MouseButton(bool down, Vec2 position) {
    const glm::ivec2 at = FromWindowTop(position);
    const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y}});
}

void MouseWheel(Vec2 notches) {
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = notches.x, .preciseY = notches.y}});
}

void PressKey(Key key, bool control) {
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = ToKeycode(key), .mod = Uint16(control ? KMOD_LCTRL : 0)}}});
}

void Type(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // One byte is held back so that the zeroed buffer still ends in a zero. Longer text goes
        // out in several events, which the receiver joins.
        text.remove_prefix(text.copy(event.text.text, sizeof(event.text.text) - 1));
        Push(event);
    }
}

void SetFocus(bool focused) {
    PushWindow(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void SetMinimised(bool minimised) {
    PushWindow(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

}  // namespace Engine::SyntheticInput
