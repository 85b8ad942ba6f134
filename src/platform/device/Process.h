#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Result.h"

/// Starts other programs, never through a shell and cut off from the app's input and output. Any thread.
namespace Platform::Process {

/// The program, by path or by a name on the search path, and then its arguments.
using Command = std::vector<std::string>;

/// Starts the program and lets it be; it may outlive the app. Once it ends it is reaped, and logged as an error unless
/// it succeeded.
Engine::Result<> Start(const Command& command);
/// Waits for the program, which is killed if it takes too long. Any exit status but 0 is a failure.
Engine::Result<> Run(const Command& command, std::chrono::milliseconds limit);

bool IsOnSearchPath(const std::string& name);

}  // namespace Platform::Process
