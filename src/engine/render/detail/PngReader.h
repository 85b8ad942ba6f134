#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// The pixels of a PNG of any kind, as 8-bit colour and alpha. Reading ends with the picture's last row: what follows
/// it in the image data, however much it would inflate to, is not inflated. Any thread.
Result<Bitmap> ReadPng(std::string_view file);

}  // namespace Engine
