#pragma once

#include "bake/core/Product.h"

namespace Bake {

/// One entry of a file in data/resources.
struct Order {
    std::string name;
    Recipe recipe;
    Bundle& bundle;
    Product& product;
};

/// Makes the built-in objects whose "type" is its name.
using ObjectMaker = Generator<void(const Order& order)>;

}  // namespace Bake
