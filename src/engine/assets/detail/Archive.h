#pragma once

#include <string>

#include "engine/core/Result.h"

struct zip;

namespace Engine {

/// One whole file of a zip, of a sane size and with the right checksum.
Result<std::string> ReadArchiveFile(zip* archive, const std::string& name);

}  // namespace Engine
