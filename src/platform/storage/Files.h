#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// Whole-file operations. Any thread.
namespace Platform::Files {

enum class Access { Default, OwnerOnly };

bool Exists(const std::string& path);
Engine::Result<std::string> Read(const std::string& path);

/// Writes beside the file, flushes and renames, so that a failure or a crash leaves the old file whole.
/// Makes the folders above it. One writer at a time per file.
Engine::Result<> Replace(const std::string& path, std::string_view bytes, Access access = Access::Default);
Engine::Result<> Rename(const std::string& from, const std::string& to);

/// The first of `path.label-1`, `path.label-2` and so on that is free.
std::string UnusedName(const std::string& path, std::string_view label);

/// Whether the name, joined to a folder, stays directly inside it.
bool IsPlainName(std::string_view name);

}  // namespace Platform::Files
