#pragma once

#include <cerrno>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// Whole-file operations. Any thread.
namespace Platform::Files {

enum class Access { Default, OwnerOnly };

/// Sizes beyond which a file of a kind is not read, since nothing of the app writes one so large.
inline constexpr size_t MiB = size_t(1) << 20;

/// The code of a read of something that is there but is neither a regular file nor a folder: a pipe, a device, a
/// socket. Nothing of the app's is ever one, so it stands for a damaged file.
inline constexpr int NOT_REGULAR = EMEDIUMTYPE;
/// The code of a write refused because the file could not be read when the app started, and is kept as it was.
inline constexpr int LEFT_UNREAD = ENOTRECOVERABLE;

bool Exists(const std::string& path);
/// The whole file, of at most `limit` bytes, opened without ever waiting for a writer. A missing file fails with the
/// code ENOENT, a larger one with EFBIG, a folder with EISDIR, anything else that is no regular file with
/// `NOT_REGULAR`, unread; any other code is a fault of the system, which says nothing of what the file holds.
Engine::Result<std::string> Read(const std::string& path, size_t limit);

/// Writes beside the file, flushes and renames, so that a failure or a crash leaves the old file whole.
/// Makes the folders above it. One writer at a time per file.
Engine::Result<> Replace(const std::string& path, std::string_view bytes, Access access = Access::Default);
Engine::Result<> Rename(const std::string& from, const std::string& to);

/// For a file of the user's that could not be read: said on standard error even where the log is silenced, since it
/// is the user's own data, and logged.
void ReportUnreadable(std::string_view message);

/// The first of `path.label-1`, `path.label-2` and so on that is free.
std::string UnusedName(const std::string& path, std::string_view label);

/// Whether the name, joined to a folder, stays directly inside it.
bool IsPlainName(std::string_view name);

}  // namespace Platform::Files
