/*
 * Feeds one running app a series of damaged remote toys and checks that it refuses each one, keeps
 * the toy that was playing, alerts the person, logs the reason and still plays other toys. Slime
 * and Picture give settings that work, a Damage changes one field of them, and Bundle packs the
 * result for the host to serve. The cases share one app and one log file, and isOnFirst carries
 * over from case to case which shipped toy is playing. At the end the same two remote toys,
 * undamaged, must open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "fixtures/TestHost.h"
#include "support/Phone.h"
#include "support/TestBundle.h"

using nlohmann::json;

namespace {

/// A remote slime of shipped parts, in a bundle of its own, that plays as it is.
json Slime() {
    // The app must accept these values as they stand, because a case changes one field and expects
    // the refusal to name it. displacedVertices, triangles and backgroundMaterial are left out
    // here, and the cases that need them add them.
    return {{"type", "TriggerSettings"},
            {"id", "grey_slime"},
            {"triggerType", 2},
            {"version", 1},
            {"storageType", 2},
            {"soundBank", "putty"},
            {"musicSettings", {{"low", 0}, {"mid", 0}, {"high", 0}}},
            {"vibrationType", 104},
            {"category", 2},
            {"triggerAvailabilityType", 1},
            {"isClearable", false},
            {"preload", json::array()},
            {"inGameSettings",
             {{"kind", "3D"},
              {"effectType", 0},
              {"slimeMaterial", "glossy_material"},
              {"decorationPresetIds", json::array()},
              {"physicsObjectPresetIds", json::array()},
              {"slimeSettings",
               {{"force", 600},
                {"forceOffset", 0.5},
                {"springForce", 20},
                {"damping", 6},
                {"lerpDist", 1.5},
                {"deformationDist", 0.1},
                {"disturbancePointsNumber", 2},
                {"xSize", 30},
                {"ySize", 1},
                {"zSize", 40},
                {"gridResolution", 0.5},
                {"uniformScale", 1},
                {"verticalDamping", 1},
                {"isShapeMemorySupported", false}}}}}};
}

/// A remote picture, likewise.
json Picture() {
    return {{"type", "TriggerSettings"},
            {"id", "coyote"},
            {"triggerType", 1},
            {"soundBank", "fur_coarse"},
            {"category", 3},
            {"inGameSettings", {{"kind", "2D"}, {"inGameImage", "partner_banner_0"}, {"imageColor", {1, 1, 1, 1}}}}};
}

// One case. As null means removal, a field that is present but holds JSON null cannot be
// expressed.
struct Damage {
    std::string field;  ///< A JSON pointer into the settings.
    json value;         ///< Null removes the field.
    std::string named;  ///< What the error line says.
};

// Takes the settings by value, so the damage stays in this one bundle. The asset is still listed
// under the toy's name when the damage changes "/id", which is how the name and the id come to
// disagree.
std::string Bundle(const std::string& toy, json settings, const Damage& damage) {
    const json::json_pointer field(damage.field);
    if (damage.value.is_null()) {
        // For "/inGameSettings/slimeMaterial" the parent is "/inGameSettings" and the erased key
        // is "slimeMaterial"; for "/triggerType" the parent is the whole document. A wrong parent
        // throws, but a misspelt last key erases nothing, and the toy would then go out undamaged.
        settings.at(field.parent_pointer()).erase(field.back());
    } else {
        // Indexing with a pointer creates a missing key, so "triangles" can be added to a slime
        // that has none.
        settings[field] = damage.value;
    }
    // Its own material, which wants a picture that nothing holds.
    const json material = {{"type", "Material"}, {"shader", "slime"}, {"textures", {{"_MainTex", "gone"}}}};
    // The material travels in every bundle, but matters only to the case that names own_material.
    return TestBundle(json{{toy, settings}, {"own_material", material}}.dump());
}

// The points are all the origin, since only their number is under test.
std::vector<json> ManyPoints(size_t count) {
    return std::vector<json>(count, {{"x", 0}, {"y", 0}, {"z", 0}});
}

TEST(DamagedToyJourney, EachDamagedFieldIsRefusedByNameAndTheAppPlaysOn) {
    // The expected words are looked for inside the new log lines, so part of a message is enough.
    // They need not name the damaged field: switching isShapeMemorySupported on is reported
    // through displacedVertices, of which the slime has none.
    const std::vector<Damage> slimeDamages = {
        {"/inGameSettings/kind", "User", "kind is User"},
        {"/inGameSettings/kind", "Sculpture", "kind is Sculpture"},
        {"/inGameSettings/kind", nullptr, "inGameSettings.kind is missing"},
        {"/triggerType", 3, "a kind that a bundle cannot bring"},  // With a user-made slime's kind, below.
        {"/triggerType", "2", "triggerType is \"2\""},
        {"/triggerType", nullptr, "triggerType is missing"},
        {"/inGameSettings", json::array(), "inGameSettings is []"},
        {"/inGameSettings/slimeSettings", nullptr, "slimeSettings is missing"},
        {"/inGameSettings/slimeSettings", "soft", "slimeSettings: is \"soft\""},
        {"/inGameSettings/slimeSettings/force", "much", "force is \"much\""},
        {"/inGameSettings/slimeSettings/springForce", 1e300, "springForce is 1e+300"},
        {"/inGameSettings/slimeSettings/damping", -5, "damping is -5"},
        {"/inGameSettings/slimeSettings/uniformScale", 0, "uniformScale is 0"},
        {"/inGameSettings/slimeSettings/disturbancePointsNumber", 2.5, "disturbancePointsNumber is 2.5"},
        {"/inGameSettings/slimeSettings/disturbancePointsNumber", 1000000, "disturbancePointsNumber is 1000000"},
        {"/inGameSettings/slimeSettings/xSize", 100000, "xSize is 100000"},
        {"/inGameSettings/slimeSettings/isShapeMemorySupported", 1, "isShapeMemorySupported"},
        {"/inGameSettings/slimeSettings/displacedVertices", ManyPoints(5000), "displacedVertices holds 5000 points"},
        {"/inGameSettings/slimeSettings/isShapeMemorySupported", true, "displacedVertices holds 0 points"},
        {"/inGameSettings/slimeSettings/triangles", {0, 1, 2}, "triangles holds 0"},
        {"/inGameSettings/slimeMaterial", nullptr, "slimeMaterial is missing"},
        {"/inGameSettings/slimeMaterial", 7, "slimeMaterial is 7"},
        {"/inGameSettings/slimeMaterial", "no_such_material", "no_such_material"},
        {"/inGameSettings/slimeMaterial", "own_material", "it needs the Texture gone"},
        {"/inGameSettings/backgroundMaterial", "no_such_backdrop", "no_such_backdrop"},
        {"/inGameSettings/decorationPresetIds", "stars", "decorationPresetIds is \"stars\""},
        {"/inGameSettings/physicsObjectPresetIds", std::vector<std::string>(100, "ball"), "holds 100 names"},
        {"/inGameSettings/effectType", 99, "effectType is 99"},
        {"/id", "honey", "it holds the toy honey"},
        {"/id", 5, "id is 5"},
        {"/version", "one", "version is \"one\""},
        {"/storageType", 9, "storageType is 9"},
        {"/soundBank", "../prefs", "soundBank is \"../prefs\""},
        {"/musicSettings", 3, "musicSettings is 3"},
        {"/musicSettings/low", 1000, "musicSettings.low is 1000"},
        {"/vibrationType", 7, "vibrationType is 7"},
        {"/category", -1, "category is -1"},
        {"/triggerAvailabilityType", true, "triggerAvailabilityType is true"},
        {"/isClearable", "yes", "isClearable is \"yes\""},
        {"/preload", "all", "preload is \"all\""},
    };
    // The kind "3D" is right for the slime and wrong here, so it has to be refused because of the
    // rest of the picture's settings.
    const std::vector<Damage> pictureDamages = {
        {"/inGameSettings/inGameImage", nullptr, "inGameImage is missing"},
        {"/inGameSettings/inGameImage", "no_such_picture", "no_such_picture"},
        {"/inGameSettings/imageColor", {2, 0, 0}, "imageColor holds 2"},
        {"/inGameSettings/imageColor", "red", "imageColor is \"red\""},
        {"/inGameSettings/kind", "3D", "kind is 3D"},
    };

    TestHost host(TestHost::CloudFolder());
    Phone phone;
    phone.settings["storage"]["url"] = host.Url();
    Drive& app = phone.Start({"--dev"});
    // Two toys near the remote ones on the strip, which then has little to glide.
    app.DoAll({"until scene MainScene", "play light_pink_slime"});  // The entry scene opens the error log.
    // True while light_pink_slime is the toy that plays, as it is after the command above. The
    // names expected after a refusal depend on it, so it may change only together with a tap on
    // the other toy.
    bool isOnFirst = true;

    // Reads isOnFirst by reference at each call, so it gives the toy that is playing at that
    // moment.
    const auto shown = [&] { return std::string(isOnFirst ? "light_pink_slime" : "pink_slime2"); };
    /// Serves the toy, fetches it through its slot, taps it, and answers the name on screen once it is shown or
    /// refused. Each time it must be fetched anew: a refused toy's slot is back to its download mark.
    const auto feed = [&](const std::string& toy, const std::string& bundle, bool isPlayable) {
        const std::string file = toy + ".vidnet3d";
        host.Serve(file, bundle);
        // Counted before the first tap, which downloads the toy; the second tap opens it. Exactly
        // one more request afterwards shows that the bundle just served was used, not one kept
        // from an earlier case.
        const auto fetched = std::ranges::count(host.Requests(), file);
        // The strip may still be gliding from being brought round to the toy.
        app.DoAll({"tap Strip/" + toy, "until gone Strip/" + toy + "/DownloadMark", "wait 0.5", "tap Strip/" + toy,
                   "until shown Strip/" + (isPlayable ? toy : shown()) + "/SelectionMark"});
        EXPECT_EQ(std::ranges::count(host.Requests(), file), fetched + 1);
        return app.Text("TriggerName");
    };
    // Switches to the other shipped toy. The flag is flipped first because shown() must already
    // name the toy to tap: from light_pink_slime it turns false, pink_slime2 is tapped, and "Coral
    // Swirl" is expected.
    const auto playOn = [&] {
        isOnFirst = !isOnFirst;
        app.Do("tap Strip/" + shown());
        EXPECT_EQ(app.Text("TriggerName"), isOnFirst ? "Blush Pearl" : "Coral Swirl");
    };

    // Runs one case from serving to playing on. An alsoKind that is not null replaces the kind as
    // well, for a damage that makes sense only together with it.
    const auto refuse = [&](const std::string& toy, const json& settings, Damage damage, json alsoKind) {
        SCOPED_TRACE(damage.field + " = " + damage.value.dump());
        json damaged = settings;
        if (!alsoKind.is_null()) damaged["inGameSettings"]["kind"] = alsoKind;
        // The log grows over the whole run, and its old lines name the same toys. Its length now
        // marks where this case's lines begin.
        const std::string before = phone.folder.Read("data/Log/logError.txt");
        // A refusal leaves the name of the shipped toy on screen, since that toy goes on playing.
        EXPECT_EQ(feed(toy, Bundle(toy, damaged, damage), false), isOnFirst ? "Blush Pearl" : "Coral Swirl");
        app.Do("until shown AlertOkButton");
        EXPECT_TRUE(app.ShowsText("This toy could not be opened"));
        app.DoAll({"tap AlertOkButton", "until gone AlertOkButton"});
        // Reading the count also starts it anew; otherwise the zero expected at the end of the
        // test could not follow these refusals.
        EXPECT_GE(app.Errors(), 1);
        // Only what was added since is searched, so an earlier case's message cannot satisfy this
        // one. If the log had been cut shorter meanwhile, substr would throw.
        const std::string lines = phone.folder.Read("data/Log/logError.txt").substr(before.size());
        EXPECT_THAT(lines, testing::HasSubstr(toy));
        EXPECT_THAT(lines, testing::HasSubstr(damage.named));
        playOn();
    };
    for (const Damage& damage : slimeDamages) {
        // Only the number 3 brings the kind "User" with it. The other two triggerType cases, the
        // text "2" and the removal, compare unequal to 3 and leave the kind alone.
        refuse("grey_slime", Slime(), damage, damage.field == "/triggerType" && damage.value == 3 ? "User" : json());
    }
    for (const Damage& damage : pictureDamages) refuse("coyote", Picture(), damage, json());

    // Each was set aside, and is fetched anew: undamaged, it plays.
    EXPECT_EQ(feed("grey_slime", Bundle("grey_slime", Slime(), {"/version", 2, ""}), true), "Soft Putty");
    EXPECT_EQ(feed("coyote", Bundle("coyote", Picture(), {"/version", 2, ""}), true), "Desert Coyote");
    EXPECT_EQ(app.Errors(), 0);
}

}  // namespace
