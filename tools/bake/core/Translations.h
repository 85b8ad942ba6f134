#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// One "Key,English" table: the rows of every .csv file in the folder, then the extra terms.
/// Fails on a row that is not two cells, and on a key with two different texts.
std::string JoinTranslations(const std::filesystem::path& folder, const std::map<std::string, std::string>& extraTerms);

}  // namespace Bake
