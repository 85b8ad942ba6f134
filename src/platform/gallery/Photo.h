#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

/// The person's picture files. Any thread.
namespace Platform::Photo {

/// The JPEG, PNG and WebP files in a folder and the folders below it, newest first. Hidden ones are left out.
std::vector<std::string> List(const std::string& folder);

/// Upright as it was taken, opaque, and scaled down so that neither side is longer than `maxSide`.
Engine::Result<Engine::Bitmap> Load(const std::string& path, int maxSide);

}  // namespace Platform::Photo
