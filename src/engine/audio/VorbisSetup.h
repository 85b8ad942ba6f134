#pragma once

#include <string_view>

#include "engine/core/Result.h"

/// The decoder builds a table for every codebook that a clip's setup header declares before it checks anything after
/// them, so a few hundred bytes of header could claim gigabytes. These read the declarations alone. Any thread.
namespace Engine::Audio {

/// Refuses a setup header whose codebooks declare more than any encoder writes; any other packet passes.
Result<> CheckSetupHeader(std::string_view packet);
enum class Links { First, All };
/// `CheckSetupHeader` for each packet of an Ogg file, whichever of its streams or links holds it, or for the first
/// setup header alone: what a decoder reads before any sound.
Result<> CheckSetupHeaders(std::string_view file, Links links = Links::All);

}  // namespace Engine::Audio
