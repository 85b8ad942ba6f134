#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// What the downloader will accept. Any thread.
namespace Tessavo::BundlesSystem::ContentFile {

/// The longest text that the app will fetch or read from the data folder: many times any that it ships.
inline constexpr size_t MAX_TEXT_BYTES = 256 << 10;

bool IsText(std::string_view name);
/// One of the texts that the app reads. Any other text that a list names stays on the host.
bool IsReadText(std::string_view name);
/// A name becomes a file in the data folder and a preference key, so it must not be able to name anything else there.
bool IsFetchable(std::string_view name);
/// Whether these bytes are fit to replace the stored copy, and not a cut file or some hotspot's login page, and
/// whether a stored copy is still fit to be used.
Engine::Result<> Check(std::string_view name, const std::string& bytes);

}  // namespace Tessavo::BundlesSystem::ContentFile
