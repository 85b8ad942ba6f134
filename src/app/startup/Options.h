#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Velmora {

/// How a run is to start.
struct Options {
    enum class Program { App, Driver };

    std::string dataDir;  ///< Empty for the user's own.
    std::string settingsFile;
    std::optional<glm::ivec2> size;
    bool dev = false;
    std::string scene;             ///< Empty for the entry scene.
    std::optional<uint64_t> seed;  ///< Only the driver has this option.
    /// Keeps the run away from the user's overlay, opener, scheduler, pictures, contacts and network state.
    bool isolated = false;

    /// The options, or the status to exit with once the help, the version or one line about a mistake is printed.
    static std::variant<Options, int> Parse(int argc, const char* const* argv, Program program,
                                            const std::string& version);
};

}  // namespace Velmora
