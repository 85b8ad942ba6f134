#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Engine {

using CsvRow = std::vector<std::string>;

/// What a table may hold. Each field costs a string even when it is empty, so the counts matter as much as the bytes.
struct CsvLimits {
    size_t rows = std::numeric_limits<size_t>::max();
    size_t fieldsPerRow = std::numeric_limits<size_t>::max();
    size_t fields = std::numeric_limits<size_t>::max();  ///< In all rows together.
};

/// Splits comma-separated text into rows. A quoted field may hold separators, line breaks and doubled quotes.
/// Blank lines and a byte-order mark are skipped. Text past the limits is a failure, found before it is stored.
Result<std::vector<CsvRow>> ParseCsv(std::string_view text, char separator = ',', const CsvLimits& limits = {});

}  // namespace Engine
