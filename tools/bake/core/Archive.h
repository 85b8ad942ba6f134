#pragma once

#include "bake/core/Product.h"

namespace Bake {

/// The bundle as the app reads it: a zip of its manifest and payload files. The same bundle gives the same bytes.
std::string Archive(const Bundle& bundle);

}  // namespace Bake
