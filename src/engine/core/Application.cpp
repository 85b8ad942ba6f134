/*
 * Keeps the app's quit, focus and pause flags, and raises an event when focus or pause really
 * changes.
 */
#include "engine/core/Application.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<bool> quitRequested = false;

}  // namespace

std::string_view Application::Version() {
    return VELMORA_VERSION;
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

void Application::SetFocus(bool value) {
    // The new value is stored before the event; repeating it raises nothing.
    if (std::exchange(hasFocus, value) != value) FocusChanged.Raise(value);
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) PauseChanged.Raise(value);
}

void Application::Reset() {
    // Clears silently, without raising events.
    quitRequested = hasFocus = paused = false;
}

}  // namespace Engine
