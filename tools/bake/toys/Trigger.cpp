/*
 * Bakes one trigger from its recipe. `BakeTrigger` picks a bundle by storage, builds the `Toy`,
 * and lets `AddSlime` or `AddPicture` add the assets and return the in-game settings, which it
 * nests in the trigger's own. The `Product` also gathers the bundles and resources the trigger
 * relies on, its listing, icon and preview. `TRIGGERS` registers all this as the "triggers" job.
 */
#include "bake/paint/Encode.h"
#include "bake/paint/Painter.h"
#include "bake/paint/Textures.h"
#include "bake/toys/Feel.h"
#include "bake/toys/Toy.h"

namespace Bake {
namespace {

/// The shape of the home screen's wide tile; squares and circles are cut from its middle.
constexpr ivec2 ICON_SIZE{640, 384};
constexpr ivec2 PREVIEW_SIZE{720, 960};

// The app stores these as numbers.
enum TriggerType { Trigger2D = 1, Trigger3D = 2, Photo3DTrigger = 4 };
enum Storage { Shipped = 1, Remote = 2, BuiltIn = 3 };
// These values are places in the list of choices in `AddPicture`: "frost" is 2, the whispers take
// 3 to 7, and "bubble_wrap" is 8. Adding a choice in the middle would shift those after it.
enum Effect { NoEffect, WetGlass, Ice, BubbleWrap = 8 };
// Added to the place of the chosen category, so "slime" is stored as 2, "trigger" as 3 and
// "decorated" as 4.
constexpr int FIRST_CATEGORY = 2;
// Indexed by the choice of "unlock": "free" gives 1, "video" 3 and "share" 4.
constexpr int AVAILABILITIES[]{1, 3, 4};

Json IdsOf(const std::vector<Pieces>& presets) {
    // Made an array at once, since a default `Json` with nothing pushed would be written as null,
    // not as an empty list.
    Json ids = Json::array();
    for (const Pieces& pieces : presets) ids.push_back(pieces.id);
    return ids;
}

Json AddSlime(Bundle& bundle, const Recipe& recipe, const Toy& toy) {
    const std::string id = recipe.Name();
    toy.slime->AddMaterial(bundle, id + "_material");
    // `BakeTrigger` reads "kind" back to choose the trigger type, so "Photo" must be spelt alike
    // in both places.
    Json settings{{"kind", recipe["photo"].Flag() ? "Photo" : "3D"},
                  {"slimeSettings", DeformerSettings(recipe["feel"])},
                  {"slimeMaterial", id + "_material"},
                  {"decorationPresetIds", IdsOf(toy.decorations)},
                  {"physicsObjectPresetIds", IdsOf(toy.balls)},
                  {"effectType", NoEffect}};
    // Without a backdrop the settings have no "backgroundMaterial" key at all.
    if (const auto& backdrop = toy.slime->Backdrop()) {
        AddBackdropMaterial(bundle, id + "_backdrop", *backdrop);
        settings["backgroundMaterial"] = id + "_backdrop";
    }
    return settings;
}

Json AddPicture(Bundle& bundle, const Recipe& recipe, const Toy& toy) {
    const std::string sprite = recipe.Name() + "_picture";
    // The plain picture, without the effect that icons show; the settings name the effect by
    // number instead.
    AddSprite(bundle, sprite, toy.picture);
    HalveBelowScreenCover(bundle, sprite + "_texture", Toy::PICTURE_SIZE.y);
    const int effect = recipe["effect"].Choice({"none", "wet_glass", "frost", "whisper", "whisper_kid", "whisper_men",
                                                "whisper_cyber", "whisper_phrases", "bubble_wrap"},
                                               NoEffect);
    return {{"kind", "2D"}, {"inGameImage", sprite}, {"imageColor", {1, 1, 1, 1}}, {"effectType", effect}};
}

/// The resources to decode along with the trigger, off the main thread.
Json Preloads(const Recipe& recipe, const Toy& toy, Product& product) {
    Json names = Json::array();
    // Lists a name and notes where the recipe asks for it. A name needed twice is listed twice,
    // but only its later place is kept.
    const auto need = [&](const std::string& name, const Recipe& place) {
        names.push_back(name);
        product.neededResources[name] = place.Where();
    };
    for (const Recipe& name : recipe["preload"].Items()) need(name.Text(), name);
    // A preset "stars" is asked for as "decoration_stars_0" among the decorations, but as
    // "ball_stars" among the balls.
    for (const Pieces& pieces : toy.decorations) need("decoration_" + pieces.id + "_0", recipe["decorations"]);
    for (const Pieces& pieces : toy.balls) need("ball_" + pieces.id, recipe["balls"]);
    return names;
}

// Copies from the finished settings, so that the catalogue cannot disagree with them. All seven
// keys must be set by then, as reading a missing key of a const `Json` is undefined.
Json CatalogueRecord(const Json& settings) {
    return {{"Id", settings["id"]},
            {"Category", settings["category"]},
            {"AvailabilityType", settings["triggerAvailabilityType"]},
            {"TriggerType", settings["triggerType"]},
            {"StorageType", settings["storageType"]},
            {"BankName", settings["soundBank"]},
            {"IsClearable", settings["isClearable"]}};
}

void BakeTrigger(const Recipe& recipe, Product& product) {
    const std::string id = recipe.Name();
    if (id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != id.npos) {
        recipe.Fail("a file name of small letters, digits and underscores");
    }
    // `Shipped` is 1 and choices count from 0, so "remote" gives 2 and "built_in" 3; the words
    // must keep the order of `Storage`.
    const int storage = Shipped + recipe["storage"].Choice({"shipped", "remote", "built_in"}, 0);
    Bundle& bundle = product.BundleNamed(id, storage == BuiltIn  ? Shelf::Resources
                                             : storage == Remote ? Shelf::Remote
                                                                 : Shelf::Shipped);
    const Toy toy(recipe);
    const Json inGame = toy.slime ? AddSlime(bundle, recipe, toy) : AddPicture(bundle, recipe, toy);
    const int effect = inGame["effectType"];

    Json settings = TouchSettings(recipe);
    // Merges into what `TouchSettings` returned, so the bank, equaliser and vibration stay beside
    // these keys; a key named in both would take the value given here.
    settings.update(
        {{"type", "TriggerSettings"},
         {"id", id},
         {"version", 1},
         {"triggerType", inGame["kind"] == "Photo" ? Photo3DTrigger
                         : toy.slime               ? Trigger3D
                                                   : Trigger2D},
         {"storageType", storage},
         {"category", FIRST_CATEGORY + recipe["category"].Choice({"slime", "trigger", "decorated"})},
         {"triggerAvailabilityType", AVAILABILITIES[recipe["unlock"].Choice({"free", "video", "share"}, 0)]},
         {"isClearable", effect == WetGlass || effect == Ice || effect == BubbleWrap},
         {"preload", Preloads(recipe, toy, product)},
         {"inGameSettings", inGame}});
    bundle.Add(id, settings);
    // Kept with its place in the recipe, as the resources in `Preloads` are.
    product.neededBundles[recipe["bank"].Text()] = recipe["bank"].Where();
    // A trigger that gives no order gets 9999, the highest allowed.
    product.listing = {{"order", recipe["order"].Integer({0, 9999}, 9999)},
                       {"title", recipe["title"].Text()},
                       {"isBuiltIn", storage == BuiltIn},
                       {"record", CatalogueRecord(settings)}};

    // A picture of the icon's own replaces the framed view of the toy, but the preview below shows
    // the toy either way.
    const Recipe ownIcon = recipe["icon"]["picture"];
    AddIcon(product, id, ownIcon ? Paint(ownIcon, ICON_SIZE) : toy.DrawIcon(ICON_SIZE));
    product.previews[id + ".jpg"] = EncodeJpeg(toy.DrawWhole(PREVIEW_SIZE));
}

const JobKind TRIGGERS{"triggers", BakeTrigger};

}  // namespace
}  // namespace Bake
