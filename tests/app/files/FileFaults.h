#pragma once

/// Breaks one of the process's coming file operations. The linker routes the app's calls through FileFaults.cpp.
namespace FileFaults {

enum class Kind { Error, Death };

/// The status with which the process exits at a `Death`.
inline constexpr int DEATH_STATUS = 77;

/// Lets this many operations pass, and breaks the next.
void Arm(int operationsToPass, Kind kind);
bool HasStruck();

}  // namespace FileFaults
