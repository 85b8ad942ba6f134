#include "bake/core/Product.h"
#include "bake/core/Recipe.h"

namespace Bake {
namespace {

/// A shipped bundle, named after its recipe, whose objects need no baking and are listed as they are written.
void BakePlainBundle(const Recipe& recipe, Product& product) {
    Bundle& bundle = product.BundleNamed(recipe.Name(), Shelf::Shipped);
    for (const auto& [name, fields] : recipe.Fields()) bundle.Add(name, fields.Verbatim());
}

const JobKind PLAIN_BUNDLES{"plain_bundles", BakePlainBundle};

}  // namespace
}  // namespace Bake
