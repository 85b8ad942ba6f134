#pragma once

#include <string>

#include "engine/core/Result.h"
#include "platform/storage/FileDescriptor.h"

/// Files that the app adds to line by line, in a folder of its own. Neither the folder nor the file is reached
/// through a link, and the file must be a plain one with no other name, so nothing outside the data folder is
/// written or read in their place. Any thread.
namespace Platform::PlainFile {

/// Opened for appending, made if it is missing, along with the folder. `isEmptied` starts it afresh.
Engine::Result<FileDescriptor> OpenToAppend(const std::string& folder, const std::string& name, bool isEmptied);

/// Its last `limit` bytes at most, so that a file grown beyond any reason is not read whole. A missing file fails
/// with the code ENOENT.
Engine::Result<std::string> ReadEnd(const std::string& folder, const std::string& name, size_t limit);

/// Every byte, or a failure with the file cut back to where it was, since half a line would spoil the next.
Engine::Result<> Append(const FileDescriptor& file, std::string_view bytes);

}  // namespace Platform::PlainFile
