#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/Result.h"

namespace Engine {

/// Keeps members in the order written. Include <nlohmann/json.hpp> in source files only: it is slow to compile.
using Json = nlohmann::ordered_json;

/// Parses text from outside. Malformed or absurdly nested text is a failure; nothing is thrown.
Result<Json> ParseJson(std::string_view text);

}  // namespace Engine
