#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Velmora {

/// What a deployer supplies: `settings.json` and its overlays. A key is a dotted path, such as "storage.url".
/// Before `Load`, and for a key that the shipped file lacks, every read is empty.
class DeploymentSettings {
public:
    /// Applies each overlay as a JSON merge patch. A value that an overlay removes returns to the shipped one, and a
    /// value of another type than the shipped one is a failure that names the file and the key.
    static Engine::Result<> Load(const std::string& shippedFile, const std::vector<std::string>& overlayFiles);

    static std::string Text(std::string_view key);
    static bool Flag(std::string_view key);
    static std::optional<int> Integer(std::string_view key);

    /// Whether an overlay gave the key its value.
    static bool IsOverlaid(std::string_view key);
};

}  // namespace Velmora
