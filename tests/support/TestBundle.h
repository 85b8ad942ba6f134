#pragma once

#include <map>
#include <string>

/// The bytes of a bundle whose manifest lists `objects`, a JSON object, beside these files. Nothing is compressed.
std::string TestBundle(const std::string& objects, std::map<std::string, std::string> files = {});
