#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/Result.h"

namespace Engine {

/// Keeps members in the order written. Include <nlohmann/json.hpp> in source files only: it is slow to compile.
using Json = nlohmann::ordered_json;

/// The most members that a document which the app fetches may hold, in all its objects together.
inline constexpr size_t MAX_FETCHED_MEMBERS = 16384;

/// Parses text from outside, in time linear in its length. Malformed or absurdly nested text, or text whose objects
/// hold more than `maxMembers` members in all, is a failure; nothing is thrown. A member written twice keeps its first
/// place and its last value.
Result<Json> ParseJson(std::string_view text, size_t maxMembers = std::numeric_limits<size_t>::max());

}  // namespace Engine
