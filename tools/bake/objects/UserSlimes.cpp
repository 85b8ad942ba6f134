/*
 * Makes what a user's own slime starts from: materials to be coloured, each with an icon, and the
 * settings of the sample trigger. The sample refers to a bank, a material and a backdrop by name
 * and records each as needed, so that Release::CheckReferences can refuse a name that nothing
 * makes.
 */
#include "bake/objects/ObjectMaker.h"
#include "bake/paint/Brush.h"
#include "bake/paint/Textures.h"
#include "bake/slime/Slime.h"
#include "bake/toys/Feel.h"

namespace Bake {
namespace {

/// Uncoloured, so that a finished slime can tint it.
Image Swatch(const Slime& slime) {
    constexpr ivec2 SIZE{256};
    constexpr vec3 UNTINTED{1};
    // Needs a slime with a backdrop, which MakeUserMaterial checks before it calls this.
    // Multiplying by white leaves the backdrop's colour as it is.
    Image image(SIZE, *slime.Backdrop() * Opaque(UNTINTED));
    Overlay(image, slime.Draw(SIZE, {.width = 7}, UNTINTED));
    return CutRound(image);
}

/// A material for the user to colour, with a grey icon that shows it uncoloured, as it is chosen, and tinted, on a
/// finished slime.
void MakeUserMaterial(const Order& order) {
    const Slime slime(order.recipe["slime"]);
    if (!slime.Backdrop()) order.recipe["slime"]["seeThrough"].Fail("a white backdrop");
    slime.AddMaterial(order.bundle, order.name);
    AddSprite(order.bundle, order.name + "_icon", Swatch(slime));
}

/// The trigger that every user's slime starts as.
void MakeUserSample(const Order& order) {
    constexpr int USER_TRIGGER_TYPE = 3;
    constexpr int BUILT_IN = 3;
    constexpr int USER_CATEGORY = 1;
    constexpr int FREE = 1;
    const Recipe& recipe = order.recipe;
    order.product.neededBundles[recipe["bank"].Text()] = recipe["bank"].Where();
    // Both are looked up among the objects of the Resources bundles, whereas the bank must be a
    // bundle on another shelf.
    for (const Recipe& name : {recipe["material"], recipe["backdrop"]})
        order.product.neededResources[name.Text()] = name.Where();

    Json settings = TouchSettings(recipe);
    // update replaces keys that are already there, so these values win over any that TouchSettings
    // gave.
    settings.update({{"type", "TriggerSettings"},
                     {"id", order.name},
                     {"version", 1},
                     {"triggerType", USER_TRIGGER_TYPE},
                     {"storageType", BUILT_IN},
                     {"category", USER_CATEGORY},
                     {"triggerAvailabilityType", FREE},
                     {"isClearable", false}});
    // The material and backdrop are the names noted as needed above. The sample begins with no
    // decorations and no physics objects.
    settings["inGameSettings"] = {{"kind", "User"},
                                  {"slimeSettings", DeformerSettings(recipe["feel"])},
                                  {"slimeMaterial", recipe["material"].Text()},
                                  {"backgroundMaterial", recipe["backdrop"].Text()},
                                  {"decorationPresetIds", Json::array()},
                                  {"physicsObjectPresetIds", Json::array()},
                                  {"effectType", 0}};
    order.bundle.Add(order.name, settings);
}

const ObjectMaker USER_MATERIAL{"UserMaterial", MakeUserMaterial};
const ObjectMaker USER_SAMPLE{"UserSample", MakeUserSample};

}  // namespace
}  // namespace Bake
