#pragma once

#include <string_view>

#include "engine/input/Input.h"

/// Puts events on the system's own queue, as a device would, for the driver and the tests. The next frame sees them.
namespace Engine::SyntheticInput {

/// `finger` is any number that tells the fingers apart; positions are screen pixels.
void FingerDown(int64_t finger, Vec2 position);
void FingerMove(int64_t finger, Vec2 position);
void FingerUp(int64_t finger, Vec2 position);

void MouseMove(Vec2 position);
void MouseButton(bool down, Vec2 position);
void MouseWheel(Vec2 notches);

void PressKey(Key key, bool control = false);
void Type(std::string_view text);

void SetFocus(bool focused);
void SetMinimised(bool minimised);

}  // namespace Engine::SyntheticInput
