#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Engine {

using CsvRow = std::vector<std::string>;

/// Splits comma-separated text into rows. A quoted field may hold separators, line breaks and doubled quotes.
/// Blank lines and a byte-order mark are skipped.
Result<std::vector<CsvRow>> ParseCsv(std::string_view text, char separator = ',');

}  // namespace Engine
