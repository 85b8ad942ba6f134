#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// What the downloader will accept. Any thread.
namespace Tessavo::BundlesSystem::ContentFile {

bool IsText(std::string_view name);
/// A name becomes a file in the data folder and a preference key, so it must not be able to name anything else there.
bool IsFetchable(std::string_view name);
/// Whether these bytes are fit to replace the stored copy, and not a cut file or some hotspot's login page.
Engine::Result<> Check(std::string_view name, const std::string& bytes);

}  // namespace Tessavo::BundlesSystem::ContentFile
