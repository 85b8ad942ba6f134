/*
 * Supplies the fixed lists of feels, colours and decorations for the three dragging steps, built
 * afresh at each call. A short name is the source of each record's key and, for feels and
 * decorations, of the picture to load, so a new one of these needs a picture of the matching name.
 */
#include "scenes/creation/Ingredients.h"

#include "engine/assets/Resources.h"

using namespace Engine;
using namespace Velmora::Scripts::SlimeCreation;
using namespace Velmora::Scripts::SlimeCreation::View;

namespace Velmora::Ingredients {
namespace {

// "soft" gives the key "soft_settings_sc" and the picture "feel_soft".
FeelContainer Feel(const std::string& name, std::vector<ContainerForSettings> steps) {
    return {{name + "_settings_sc"}, std::move(steps), Resources::Load<Sprite>("feel_" + name)};
}

// The colour is written as 0xRRGGBB. Only lagoon, lime and orchid pass a glow of their own; the
// rest keep 0.01.
DragColorContainer Colour(const std::string& name, uint32_t rgb, float glow = 0.01f) {
    return {{name + "_color_sc"}, Rgb(rgb), glow};
}

}  // namespace

std::vector<FeelContainer> Feels() {
    using enum SettingsName;
    return {Feel("soft", {{Spring, -6}, {Force, 60}}),
            Feel("firm", {{Spring, 18}, {Force, -60}}),
            Feel("bouncy", {{Damping, -3}, {Spring, 12}}),
            Feel("slow", {{Damping, 4}, {Spring, -7}}),
            Feel("runny", {{Damping, -2}, {Spring, -5}, {LerpDistance, -0.5f}}),
            Feel("thick", {{Damping, 7}, {LerpDistance, 0.5f}}),
            Feel("deep", {{Force, 120}, {ForceOffset, -0.3f}}),
            Feel("light", {{Force, -120}, {ForceOffset, 0.4f}})};
}

std::vector<DragColorContainer> Colours() {
    return {Colour("rose", 0xFF7EB3),         Colour("lilac", 0xA98BFF),      Colour("sky", 0x62B8FF),
            Colour("mint", 0x55DDB0),         Colour("lemon", 0xFFD84D),      Colour("peach", 0xFFA477),
            Colour("cherry", 0xF0426A),       Colour("grape", 0x8A4DE0),      Colour("ocean", 0x3D6FF0),
            Colour("lagoon", 0x1FBFD1, 0.1f), Colour("lime", 0xA4F040, 0.3f), Colour("orchid", 0xF060E8, 0.2f),
            Colour("cocoa", 0x9C6644),        Colour("midnight", 0x484070)};
}

std::vector<DecorationUiContainer> Decorations() {
    std::vector<DecorationUiContainer> decorations;
    // The id has to be a std::string, since two plain literals cannot be joined with +. "flower"
    // gives "flower_decor_sc" and "decor_flower".
    for (const std::string id : {"flower", "hearts", "stars", "beads", "gems", "sprinkles", "strawberries", "citrus",
                                 "raspberries", "snowflakes", "moons", "sequins"}) {
        decorations.push_back({{id + "_decor_sc"}, id, Resources::Load<Sprite>("decor_" + id), true});
    }
    return decorations;
}

}  // namespace Velmora::Ingredients
