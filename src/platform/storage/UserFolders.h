#pragma once

#include <string>

/// Where the system keeps things for this user and this program. No path ends in a slash.
namespace Platform::UserFolders {

std::string Data();
std::string Config();
std::string Pictures();
/// The folder that holds the running program.
std::string Program();

}  // namespace Platform::UserFolders
