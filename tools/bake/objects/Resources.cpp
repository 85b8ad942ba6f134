/*
 * Makes one Resources bundle per recipe by handing each field to the maker that its "type" names,
 * including a JsonAsset maker for values kept as they are written.
 */
#include "bake/objects/ObjectMaker.h"

namespace Bake {
namespace {

void BakeResources(const Recipe& recipe, Product& product) {
    Bundle& bundle = product.BundleNamed(recipe.Name(), Shelf::Resources);
    for (const auto& [name, object] : recipe.Fields())
        ObjectMaker::Named(object["type"])({name, object, bundle, product});
}

void MakeJsonAsset(const Order& order) {
    order.bundle.AddJsonAsset(order.name, order.recipe["value"].Verbatim());
}

const JobKind RESOURCES{"resources", BakeResources};
const ObjectMaker JSON_ASSET{"JsonAsset", MakeJsonAsset};

}  // namespace
}  // namespace Bake
