#pragma once

#include <functional>

#include "engine/core/Lifetime.h"

/// The one queue through which other threads answer.
namespace Engine::MainThread {

bool IsCurrent();

/// Any thread. Runs the call at the start of the next frame, unless its owner has died by then.
void Post(Owner owner, std::function<void()> call);

/// Runs what has been posted so far.
void Drain();

}  // namespace Engine::MainThread
