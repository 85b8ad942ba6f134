/*
 * Runs whole bakes over a small data folder in a temporary place and judges them by their error
 * text, their counts and the files they leave. The fixture writes valid recipes and a copy of the
 * baker's sources; a test then changes one of these and bakes again. Bakes into the same output
 * folder share the cache kept inside it, so the steps of a test often depend on the ones before
 * them. A bake into a new folder starts cold.
 */
#include "bake/core/Baker.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/core/Files.h"
#include "fixtures/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

namespace {

constexpr const char* ORNAMENTS = R"({"dot": {"type": "Sprite", "size": [16, 16], "picture": "pictures/dot.json"}})";
// The last part has to match the appVersion that the fixture passes to the bake.
constexpr const char* CLOUD = "out/cloud/ANDROID/1.0.0/";

std::string Dot(const std::string& colour) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><circle r="1" fill=")" + colour +
           R"("/></svg>)";
}

/// A data folder of two small recipes, and a copy of the baker's sources for the cache to read.
class BakerTest : public testing::Test {
protected:
    BakerTest() {
        folder.Write("data/resources/ornaments.json", ORNAMENTS);
        folder.Write("data/pictures/dot.json", R"({"painter": "svg", "file": "art/dot.svg"})");
        folder.Write("data/art/dot.svg", Dot("red"));
        folder.Write("data/resources/sky.json", R"({"sky": {"type": "Texture", "size": [16, 16],
            "picture": {"painter": "gradient", "colours": ["#000000", "#ffffff"], "cloudiness": 0.5}}})");
        for (const std::string source : {"tools/bake", "data/shaders"}) {
            const fs::path from = fs::path(VELMORA_SOURCE_DIR) / source;
            for (const auto& name : Bake::ListFiles(from))
                WriteSource(source + "/" + name, Bake::ReadFile(from / name));
        }
    }

    /// Dated before this program, as the sources that it was built from are.
    void WriteSource(const std::string& name, const std::string& text) {
        // The inner call writes the text and gives the path, so the date is set last; a later
        // write would stamp the file with the present time.
        fs::last_write_time(folder.Write("project/" + name, text),
                            fs::last_write_time("/proc/self/exe") - std::chrono::hours(1));
    }

    void WriteSlime(const json& changes = json::object()) {
        json slime =
            json::parse(R"({"title": "Mint, \"Fresh\"", "category": "slime", "storage": "remote", "bank": "squelch",
            "slime": {"colours": ["#80ffc0"], "stir": {"swirls": 1, "drags": 0}, "bubbles": {"count": 9}}})");
        // A merge patch goes into nested objects key by key but replaces arrays whole, so a test
        // names just the fields it wants to add or change.
        slime.merge_patch(changes);
        folder.Write("data/triggers/mint.json", slime.dump());
    }

    // Runs the baker inside this process. The cache lies under the output folder, so a new value
    // for out means a bake with nothing remembered.
    Bake::Summary Bake(const std::string& out = "out", unsigned jobs = 2) {
        return Bake::Run({.data = folder / "data",
                          .sources = folder / "project/tools",
                          .out = folder / out,
                          .appVersion = "1.0.0",
                          .jobs = jobs});
    }

    std::string Failure() {
        try {
            Bake();
        } catch (const Bake::Error& error) {
            return error.what();
        }
        // A bake that succeeds gives this text, which holds none of the expected messages, so the
        // caller's check fails instead of passing unnoticed.
        return "no failure";
    }

    json Config(const std::string& name) { return json::parse(folder.Read("out/assets/configs/" + name)); }

    TempFolder folder;
};

// Each case gives a wrong recipe for the same picture, which the dot resource reaches. The
// messages lead from the file to the exact field: a misspelt key in the first of the layers is
// reported as layers[0].soild. The puff that names its own file as its shape covers a recipe that
// leads back to itself.
TEST_F(BakerTest, AWrongRecipeStopsTheBakeWithItsFileItsFieldAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"painter": "svg", "file": "art/dot.svg", "blurr": 1})",
         "pictures/dot.json: blurr: unknown key, expected one of blur, file"},
        {R"({"painter": "layers", "layers": [{"painter": "glow", "colours": "#ffffff", "soild": 1}]})",
         "pictures/dot.json: layers[0].soild: unknown key"},
        {R"({"painter": "svg", "file": "art/dot.svg", "opacity": 2})",
         "pictures/dot.json: opacity: expected a number from 0 to 1, found 2"},
        {R"({"painter": "svg", "file": "art/gone.svg"})", "pictures/dot.json: file: expected a file that exists"},
        {R"({"painter": "puff", "shape": "pictures/gone.json"})",
         "pictures/dot.json: shape: expected a recipe file that exists"},
        {R"({"painter": "svg"})", "pictures/dot.json: file: expected a text, found nothing"},
        {R"({"painter": "oils"})", "pictures/dot.json: painter: expected one of blister, "},
        {R"({"painter": "glow", "colours": ["#ffffff", "pink"]})", "pictures/dot.json: colours[1]: expected a colour"},
        {R"({"painter": "puff", "shape": "pictures/dot.json"})",
         "pictures/dot.json: shape: expected a recipe that does not lead back"},
        {R"({"painter": )", "pictures/dot.json: expected JSON"},
    };
    for (const auto& [recipe, message] : cases) {
        folder.Write("data/pictures/dot.json", recipe);
        EXPECT_THAT(Failure(), HasSubstr(message));
        // No bake has succeeded in this folder yet, so assets found here would come from the bake
        // that failed.
        EXPECT_FALSE(fs::exists(folder / "out/assets")) << recipe;
    }
}

TEST_F(BakerTest, RecipesThatDisagreeWithEachOtherStopTheBake) {
    folder.Write("data/resources/twin.json", ORNAMENTS);
    EXPECT_THAT(Failure(), HasSubstr("two resources are named dot"));
    // While the twin stays, later bakes would still find two resources named dot.
    fs::remove(folder / "data/resources/twin.json");

    // The resource dot exists and dash does not, so the message must point at index 1 of the list.
    WriteSlime({{"preload", {"dot", "dash"}}});
    EXPECT_THAT(Failure(), HasSubstr("triggers/mint.json: preload[1]: expected a resource"));
    // A bank name is held against the sounds only once this folder exists: the remote toy's test
    // bakes the same bank, squelch, without it and succeeds. An empty folder is enough to make the
    // name wrong.
    fs::create_directory(folder / "data/sounds");
    EXPECT_THAT(Failure(), HasSubstr("triggers/mint.json: bank: expected a bundle"));
    folder.Write("data/sounds/squelch.json", R"({"voices": [{"voice": "whisper", "speaker": "xx-nobody",
        "words": ["hush"], "phrases": ["sleep now"], "patter": ["hush hush"]}]})");
    EXPECT_THAT(Failure(), testing::AllOf(HasSubstr("sounds/squelch.json: voices[0].speaker: expected a voice that "
                                                    "the speech synthesizer can speak in"),
                                          HasSubstr("in the voice xx-nobody")));
}

TEST_F(BakerTest, TwoColdBakesGiveTheSameBytes) {
    WriteSlime();
    // Speech comes from a synthesizer that keeps state of its own, and the jobs share it.
    folder.Write("data/sounds/squelch.json", R"({"voices": [{"voice": "whisper", "speaker": "en-us+f4",
        "words": ["hush", "calm"], "phrases": ["sleep now", "all is well"], "patter": ["hush hush"]}]})");
    // One job and three jobs take the work in different orders, and each output folder has its own
    // cache, so neither bake can copy the other's results.
    Bake("first", 1);
    Bake("second", 3);
    const auto names = Bake::ListFiles(folder / "first");
    // The names must agree before the loop, which reads each of them from both folders.
    ASSERT_EQ(names, Bake::ListFiles(folder / "second"));
    // Comparing inside EXPECT_TRUE keeps binary contents out of the failure message; the name is
    // printed instead.
    for (const auto& name : names) EXPECT_TRUE(folder.Read("first/" + name) == folder.Read("second/" + name)) << name;
}

TEST_F(BakerTest, OnlyWhatAChangeReachesIsBakedAgain) {
    // Gives how many resources were baked and how many outputs were written. The two differ when a
    // resource is baked again and comes out with the same bytes.
    const auto work = [this] {
        const Bake::Summary summary = Bake();
        return std::pair(summary.baked, summary.written);
    };
    // Adds a comment to a copied source, which changes its text but not the running program.
    // WriteSource gives it the same date as before, so the date does not betray the change.
    const auto edit = [this](const std::string& source) {
        WriteSource(source, folder.Read("project/" + source) + "// Edited.");
    };
    // Both resources, dot and sky, are new here. The steps that follow count from the state that
    // the previous one left, so their order matters.
    EXPECT_EQ(work().first, 2);
    EXPECT_EQ(work(), std::pair(0, 0));

    folder.Write("data/art/dot.svg", Dot("blue"));
    EXPECT_EQ(work(), std::pair(1, 1)) << "a file that a recipe reaches through another";
    edit("tools/bake/pictures/Fur.cpp");
    EXPECT_EQ(work(), std::pair(0, 0)) << "a generator that nothing uses";
    // One of the two resources depends on this source and is baked again. The program itself is
    // unchanged, so the result is the same and nothing is written: 1 baked, 0 written.
    edit("tools/bake/paint/Noise.cpp");
    EXPECT_EQ(work(), std::pair(1, 0)) << "what one generator is built on";

    // Each cache entry is cut to 9 bytes. Both resources must then be baked anew, but their
    // outputs still match and are left alone.
    for (const auto& entry : Bake::ListFiles(folder / "out/bake-cache"))
        fs::resize_file(folder / "out/bake-cache" / entry, 9);
    EXPECT_EQ(work(), std::pair(2, 0)) << "a damaged cache";

    // An output whose recipe has gone must be removed by the next bake, or the app would go on
    // shipping it.
    fs::remove(folder / "data/resources/sky.json");
    Bake();
    EXPECT_FALSE(fs::exists(folder / "out/assets/Resources/sky.vidnet3d"));
}

TEST_F(BakerTest, ARemoteToyGoesToTheCloudAndAChangeToItReachesDevices) {
    // Finds the first entry of a config's list whose key has the given name, or gives a null value
    // when there is none. The config is read from disk on each call, so a call after a second bake
    // sees the new one.
    const auto listed = [this](const char* config, const char* list, const char* key, const char* name) {
        for (const json entries = Config(config)[list]; const json& entry : entries) {
            if (entry[key] == name) return entry;
        }
        return json();
    };
    const auto bundle = [&] { return listed("bundlesConfig.json", "AllBundlesInfoList", "BundleName", "mint"); };
    const auto download = [&](const char* name) {
        return listed("assetsConfig.json", "AllDynamicContent", "AssetName", name);
    };
    WriteSlime();
    Bake();
    EXPECT_TRUE(fs::exists(folder / CLOUD / "mint.vidnet3d"));
    EXPECT_FALSE(fs::exists(folder / "out/assets/Bundles/mint.vidnet3d"));
    EXPECT_EQ(bundle()["IsLocal"], false);
    EXPECT_TRUE(download("mint.vidnet3d").is_null()) << "it comes on a tap, not at start-up";
    // Taken before the change: the toy's own entry, the entry of the config that lists it, and the
    // entry of a file that the change does not touch.
    const json before[]{bundle(), download("bundlesConfig.json"), download("localization.txt")};

    // The change must travel up: new toy bytes alter the bundle's entry, which alters the bundle
    // config, which alters that config's own entry in the download list. The texts are the same,
    // so their entry must stay as it was and cause no needless download.
    WriteSlime({{"feel", {{"spring", 30}}}});
    Bake();
    EXPECT_NE(bundle(), before[0]);
    EXPECT_NE(download("bundlesConfig.json"), before[1]);
    EXPECT_EQ(download("localization.txt"), before[2]);
    // The title holds a comma and quotes, so its cell is quoted and each inner quote is doubled.
    EXPECT_EQ(folder.Read(CLOUD + std::string("localization.txt")),
              "Key,English\nTriggersTitle/mint,\"Mint, \"\"Fresh\"\"\"\n");
}

TEST_F(BakerTest, TextTablesAreJoinedUnlessTheyAreWrong) {
    // Covers Windows line ends, a quoted cell with a line break, a blank line and a last line
    // without an end. The key ok comes in both tables with the same text, which is allowed and
    // gives one row.
    folder.Write("data/text/a.csv", "Key,English\r\nhello,\"Two\nlines, \"\"quoted\"\"\"\r\n\r\nok,OK");
    folder.Write("data/text/b.csv", "Key,English\nok,OK\nbye,Bye\n");
    Bake();
    EXPECT_EQ(folder.Read("out/assets/configs/localization.txt"),
              "Key,English\nhello,\"Two\nlines, \"\"quoted\"\"\"\nok,OK\nbye,Bye\n");

    // The same key with another text is a conflict, as the other table already gives ok as OK.
    folder.Write("data/text/b.csv", "ok,Fine\n");
    EXPECT_THAT(Failure(), HasSubstr("text/b.csv: ok: expected a new key"));
    // The unquoted comma splits the text, which makes three cells out of two.
    folder.Write("data/text/b.csv", "bye,Bye, then\n");
    EXPECT_THAT(Failure(), HasSubstr("text/b.csv: bye: expected a key and a text, found 3 cells"));
}

}  // namespace
