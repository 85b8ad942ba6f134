/*
 * Feeds the app remote files, pictures, folders and settings that are oversized, damaged or
 * malformed, and checks that it refuses or survives them within a limit on memory. Each case is a
 * name and a function, and a single parameterised test runs it on a fixture that has a host on
 * loopback and a phone with a user's belongings. A case usually serves its files first, starts the
 * app to the home screen, provokes the decoding and then checks the bounds. The order counts,
 * because what the input added is measured against the peak taken at home. After every case the
 * app quits and the belongings must equal those made at the start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <zlib.h>

#include <iostream>

#include "fixtures/Jpeg.h"
#include "fixtures/Png.h"
#include "fixtures/TestHost.h"
#include "support/Belongings.h"
#include "support/TestBundle.h"
#include "support/ToneBank.h"
#include "support/VorbisHeaders.h"

using namespace testing;
using nlohmann::json;
using Fault = TestHost::Fault;

namespace {

/// What a hostile host or a careless deployer could hand the app: small on the wire, enormous once decoded.
class OutsideInputJourney;
// The fixture takes Case as its parameter and Case's function takes the fixture, so the class is
// declared above before it can be defined.
struct Case {
    const char* name;
    std::function<void(OutsideInputJourney&)> run;
};

/// A returning user, with a slime and favourites of their own, whose remote toys come from a host on loopback.
class OutsideInputJourney : public TestWithParam<Case> {
public:
    // The address of the host must be in the settings before the app first starts. `made` is the
    // state that the test compares with at the end.
    OutsideInputJourney() {
        phone.settings["storage"]["url"] = host.Url();
        made = Belongings::Make(phone);
    }

    /// A start to the home screen, with the statistics taken afresh.
    Drive& Home() {
        const auto started = std::chrono::steady_clock::now();
        Drive& app = phone.Start();
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(ArriveHome(app));
        std::cout << GetParam().name << ": home after "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
        // Closes the statistics of the start itself, so that the next ones cover what the case
        // does after it.
        app.Do("stats");
        homePeakMb = app.PeakMb();
        return app;
    }

    /// Holds that the app is alive and within its bounds since the last statistics, says what it cost, and gives the
    /// statistics.
    json Bounded(Drive& app, const std::string& moment) {
        json stats = app.Do("stats");
        const long peak = app.PeakMb();
        std::cout << GetParam().name << ", " << moment << ": worst frame " << stats["worstFrameMs"] << " ms, peak "
                  << peak << " MB\n";
#ifndef __SANITIZE_ADDRESS__  // Whose shadow lies under everything, so what the input adds is held.
        EXPECT_LT(peak, PEAK_LIMIT_MB) << moment;
#endif
        // Without the sanitizer the input may add less than 400 - 170 + 0 = 230 MB to the peak at
        // home; with it the allowance is 486 MB. The peak at home has to come from Home(), so that
        // must run first.
        EXPECT_LT(peak - homePeakMb, PEAK_LIMIT_MB - HOME_MB + FREED_HELD_MB) << moment << ": what the input added";
        return stats;
    }

    long TimesAsked(const std::string& name) const {
        // Counts the requests for exactly this name. Cases take the number before a step and
        // compare it afterwards, which shows whether the step led to another download.
        return std::ranges::count(host.Requests(), name);
    }

    /// Serves the list of what this start should bring, with these files of a new version.
    void List(const std::vector<std::string>& names) {
        // The same version, 7, goes to every file. Cases later look for it in the preferences to
        // tell whether a file was accepted.
        json list = {{"AllDynamicContent", json::array()}};
        for (const std::string& name : names)
            list["AllDynamicContent"].push_back({{"AssetName", name}, {"Version", 7}});
        host.Serve("assetsConfig.json", list.dump());
    }

    /// From the game, taps the toy on the strip until it is fetched, and taps it again.
    static void FetchOnStrip(Drive& app, const std::string& toy) {
        // The first toy only opens the game, where the strip is. "stats" comes before the tap so
        // that the next statistics cover both the download and the decoding. The first tap fetches
        // the toy and the second one plays it.
        app.DoAll({"play light_pink_slime", "stats", "tap Strip/" + toy, "until gone Strip/" + toy + "/DownloadMark",
                   "wait 0.5", "tap Strip/" + toy, "wait 3"});
    }

    /// Serves the coyote's bundle with a bank that is to be refused, plays it within the bounds, with a stroke if
    /// `strokes`, and sees the bank set aside: showing the toy again fetches it again.
    void PlayRefusedBank(const std::string& bundle, bool strokes) {
        host.Serve("fur_coarse.vidnet3d", bundle);
        Drive& app = Home();
        FetchOnStrip(app, "coyote");
        if (strokes) app.DoAll({"down 0 270 480", "move 0 300 500", "frames 30", "up 0", "wait 1"});
        EXPECT_GE(Bounded(app, "played")["errors"], 1);
        // Taken after the first play, so that only the return to the toy can raise it. Going to
        // another toy and back makes the app need the bank anew; had it kept the refused one, the
        // number would stay the same.
        const long asked = TimesAsked("fur_coarse.vidnet3d");
        app.DoAll({"tap Strip/light_pink_slime", "wait 1", "tap Strip/coyote", "wait 3"});
        EXPECT_GT(TimesAsked("fur_coarse.vidnet3d"), asked) << "set aside, it is fetched again";
    }

    /// Runs the app's program with these options and no commands, and gives its exit status and what it said.
    std::pair<int, std::string> FailedStart(const std::string& options) {
        // The options go into a shell command as they are, so callers quote the paths in them.
        // Input from /dev/null means that the program gets no commands, and its error output goes
        // to a file in the phone's folder.
        const std::string command =
            fmt::format("'{}' {} < /dev/null > /dev/null 2> '{}'", Drive::Program("velmora-drive"), options,
                        (phone.folder / "said").string());
        const int status = std::system(command.c_str());
        // std::system gives a wait status and not the exit status: a program that exits with 1
        // typically yields 256, from which WEXITSTATUS takes the 1.
        return {WEXITSTATUS(status), phone.folder.Read("said")};
    }

    static constexpr long PEAK_LIMIT_MB = 400;
#ifdef __SANITIZE_ADDRESS__
    /// The address sanitizer keeps this much of what is freed before it gives it out again.
    static constexpr long FREED_HELD_MB = 256;
#else
    static constexpr long FREED_HELD_MB = 0;
#endif
    /// What a release build holds at home before anything is fed to it, with room to spare.
    static constexpr long HOME_MB = 170;

    // Members are destroyed in reverse order, so the phone goes before the host that its app may
    // still be asking.
    TestHost host{TestHost::CloudFolder()};
    Phone phone;
    Belongings made;
    long homePeakMb = 0;  ///< Of the last start, at home.
};

/// A remote slime of shipped parts but for its material, whose textures are these.
std::string SlimeBundle(const std::string& toy, const std::vector<std::string>& textures,
                        const std::map<std::string, std::string>& pictures) {
    // One JSON object describes the toy, its material and its textures, which refer to each other
    // by name. The sound bank is a shipped one, so that the pictures are the part under test.
    json objects = {{toy,
                     {{"type", "TriggerSettings"},
                      {"id", toy},
                      {"triggerType", 2},
                      {"storageType", 2},
                      {"soundBank", "slime_fluffy"},
                      {"category", 2},
                      {"inGameSettings",
                       {{"kind", "3D"},
                        {"slimeMaterial", "own_material"},
                        {"slimeSettings",
                         {{"force", 600},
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
                          {"verticalDamping", 1}}}}}}},
                    {"own_material", {{"type", "Material"}, {"shader", "slime"}, {"textures", json::object()}}}};
    // Makes a texture object for each entry, even where entries name the same file. Forty times
    // "huge.png" gives forty textures over one stored picture, and so the bundle stays small.
    for (size_t i = 0; i < textures.size(); ++i) {
        objects["own_material"]["textures"][fmt::format("_Map{}", i)] = fmt::format("picture{}", i);
        objects[fmt::format("picture{}", i)] = {{"type", "Texture"}, {"file", textures[i]}};
    }
    return TestBundle(objects.dump(), pictures);
}

// Appends the highest byte first, as PNG wants its numbers: 10,000 is 0x2710 and becomes 00 00 27
// 10.
void AppendWord(std::string& bytes, uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char(word >> shift);
}

/// A whole PNG of one colour, compressed a row at a time, so that the test never holds its pixels.
std::string PlainPng(uint32_t width, uint32_t height) {
    std::string header;
    AppendWord(header, width);
    AppendWord(header, height);
    // The length is given because the text contains zero bytes, at the first of which it would
    // otherwise end.
    header += std::string("\x08\x06\0\0\0", 5);  // 8 bits of red, green, blue and alpha.

    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // A filter byte and four bytes for each pixel: 40,001 bytes for a width of 10,000. The same
    // row serves for the whole height.
    std::string row(size_t(width) * 4 + 1, '\x7F');
    row[0] = 0;  // No filter.
    std::string packed;
    std::vector<char> out(1 << 16);
    // One turn more than there are rows: the last has no input and tells zlib to finish the
    // stream.
    for (uint32_t y = 0; y <= height; ++y) {
        const bool isEnd = y == height;
        stream.next_in = reinterpret_cast<Bytef*>(isEnd ? nullptr : row.data());
        stream.avail_in = isEnd ? 0 : uInt(row.size());
        // A full output buffer means that more may be waiting, so the call is repeated. Once room
        // is left over, zlib has taken the whole row and the buffer can be handed to it again.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, isEnd ? Z_FINISH : Z_NO_FLUSH);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

/// A sound bank bundle, as the host holds them.
std::string BankBundle(const std::string& bank, const std::string& bytes) {
    return TestBundle(json{{bank, {{"type", "TextAsset"}, {"file", bank + ".bytes"}}}}.dump(),
                      {{bank + ".bytes", bytes}});
}

/// A long clip of a tone.
std::string LongClip(const std::string& bank) {
    // Makes a whole bank and cuts off what precedes the sound: a tag of four bytes, four bytes for
    // the length of the index, lowest first, and the index itself. The top byte of the length is
    // not read, which is enough for an index below 16 MB.
    const std::string one = ToneBank(bank, {{.name = "long", .seconds = 12}});
    const size_t indexSize = uint8_t(one[4]) | uint8_t(one[5]) << 8 | uint8_t(one[6]) << 16;
    return one.substr(8 + indexSize);
}

/// A bank whose one event has `references` variants, all of them the same clip.
std::string RepeatingBank(const std::string& bank, int references, const std::string& clip) {
    // A variant is a pair of offset and size within the sound data. All of them are {0, size}, so
    // thousands of variants need the bytes of one clip: 8000 of 12 seconds claim 96,000 seconds of
    // sound.
    const json event = {{"path", "event:/" + bank + "/long"},
                        {"clips", std::vector<json>(references, json::array({0, clip.size()}))}};
    const std::string index = json{{"name", bank}, {"events", {event}}}.dump();
    const auto size = uint32_t(index.size());
    // The length of the index is written lowest byte first, as LongClip reads it.
    return "VBNK" + std::string{char(size), char(size >> 8), char(size >> 16), char(size >> 24)} + index + clip;
}

// The key column is one of `columns`, and rows are left short: Table(3, 2) gives "Key,L1,L2",
// "t0,x" and "t1,x". A reader that filled in the missing cells of 10,000 columns and 60,000 rows
// would make 600 million of them.
std::string Table(int columns, int rows) {
    std::string table = "Key";
    for (int column = 1; column < columns; ++column) table += fmt::format(",L{}", column);
    for (int row = 0; row < rows; ++row) table += fmt::format("\nt{},x", row);
    return table;
}

// The names become the names of the tests, so they consist of letters and digits only and must
// differ from each other.
const Case CASES[] = {
    {"ATranslationTableOfTenThousandColumns",
     [](OutsideInputJourney& test) {
         test.List({"localization.txt"});
         test.host.Serve("localization.txt", Table(10'000, 60'000));
         // Taken before the first start, so that after start 1 and start 2 the count must be
         // exactly one and two higher.
         const long asked = test.TimesAsked("localization.txt");
         for (int start = 1; start <= 2; ++start) {
             Drive& app = test.Home();
             app.Do("wait 3");
             EXPECT_EQ(test.TimesAsked("localization.txt"), asked + start) << "refused, it is fetched at each start";
             EXPECT_TRUE(app.ShowsText("Favourites")) << "the words stand";
             test.Bounded(app, fmt::format("start {}", start));
         }
     }},
    {"ATranslationTableAsLargeAsMayBe",
     [](OutsideInputJourney& test) {
         // Rows are added until the text reaches 256,000 bytes, so it ends at most one row above
         // that. The key of a row is the length of the text so far, which makes each key
         // different.
         std::string table = "Key,English";
         while (table.size() < (250 << 10)) table += fmt::format("\nterm{},{}", table.size(), std::string(40, 'x'));
         test.List({"localization.txt"});
         test.host.Serve("localization.txt", table);
         Drive& app = test.Home();
         app.Do("wait 3");
         test.Bounded(app, "arrived");
         test.phone.Quit();
         // 7 is the version in the served list, and 0 stands for a file that was never taken. The
         // app has quit by now, and the start after this one runs with the accepted table.
         EXPECT_EQ(test.phone.Preferences().value("localization.txt", 0), 7) << "it is taken";
         Drive& again = test.Home();
         again.Do("wait 1");
         test.Bounded(again, "the start after");
     }},
    {"TexturesOfOneHugePicture",
     [](OutsideInputJourney& test) {
         // Decoded, the picture is 10,000 x 10,000 x 4 bytes, or 400 MB, which alone reaches the
         // limit on memory.
         test.host.Serve("white_slime.vidnet3d", SlimeBundle("white_slime", std::vector<std::string>(40, "huge.png"),
                                                             {{"huge.png", PlainPng(10'000, 10'000)}}));
         Drive& app = test.Home();
         OutsideInputJourney::FetchOnStrip(app, "white_slime");
         EXPECT_EQ(app.Text("TriggerName"), "Blush Pearl") << "refused, as a damaged toy is";
         EXPECT_GE(test.Bounded(app, "tapped")["errors"], 1);
     }},
    {"TexturesOfManyLargePictures",
     [](OutsideInputJourney& test) {
         // One such picture is 2896 x 2896 x 4 bytes, about 33.5 MB, and could pass alone. Forty
         // come to about 1.3 GB, so it is their sum that has to be bounded.
         const std::string large = PlainPng(2896, 2896);
         test.host.Serve("white_slime.vidnet3d",
                         SlimeBundle("white_slime", std::vector<std::string>(40, "large.png"), {{"large.png", large}}));
         Drive& app = test.Home();
         OutsideInputJourney::FetchOnStrip(app, "white_slime");
         EXPECT_EQ(app.Text("TriggerName"), "Blush Pearl");
         EXPECT_GE(test.Bounded(app, "tapped")["errors"], 1);
     }},
    {"ASoundBankOfOneClipEightThousandTimes",
     [](OutsideInputJourney& test) {
         test.PlayRefusedBank(BankBundle("fur_coarse", RepeatingBank("fur_coarse", 8000, LongClip("fur_coarse"))),
                              true);
     }},
    {"ASoundBankOfClipsThatCannotPlay",
     [](OutsideInputJourney& test) {
         // The index and the sizes in it stay as they were, and everything from the first Ogg page
         // on is overwritten. The bank therefore reads well, and the trouble shows only when its
         // clips are looked at.
         std::string noise = ToneBank("fur_coarse", {{"a"}, {"b"}});
         std::fill(noise.begin() + long(noise.find("OggS")), noise.end(), 'x');
         test.PlayRefusedBank(BankBundle("fur_coarse", noise), false);
     }},
    {"ASoundBankOfClipsThatClaimHugeCodebooks",
     [](OutsideInputJourney& test) {
         // Under a kilobyte each, and two gigabytes each for a decoder that builds what they claim.
         const std::string clip = VorbisHeaders(SetupHeader(std::vector<Codebook>(256, {.entries = (1 << 23) - 1})));
         test.PlayRefusedBank(BankBundle("fur_coarse", RepeatingBank("fur_coarse", 8, clip)), true);
     }},
    {"ARemoteConfigurationOfSixtyThousandKeys",
     [](OutsideInputJourney& test) {
         json config;
         for (int key = 0; key < 60'000; ++key) config[fmt::format("key{}", key)] = "on";
         test.host.Serve("remoteConfig.json", config.dump());
         std::filesystem::remove(test.phone.folder / "data/remoteConfigCache.json");  // Fresh, it would stand.
         for (int start = 1; start <= 2; ++start) {
             Drive& app = test.Home();
             app.Do("wait 2");
             test.Bounded(app, fmt::format("start {}", start));
         }
         // Sixty thousand keys would take well over 600,000 bytes, so a file below 1000 shows that
         // they were not stored.
         EXPECT_LT(test.phone.folder.Read("data/remoteConfigCache.json").size(), 1000);
     }},
    {"ACatalogueOfAHundredThousandKeys",
     [](OutsideInputJourney& test) {
         // Short keys, so that the file is within the size of a text and only its members are too many.
         json catalogue = {{"triggerSettings", json::array()}};
         for (int key = 0; key < 100'000; ++key) catalogue[fmt::format("{:x}", key)] = 0;
         test.List({"triggersDataConfig.json"});
         test.host.Serve("triggersDataConfig.json", catalogue.dump());
         for (int start = 1; start <= 2; ++start) {
             Drive& app = test.Home();
             app.Do("wait 2");
             EXPECT_TRUE(app.IsShown("rainbow")) << "the shipped catalogue stands";
             test.Bounded(app, fmt::format("start {}", start));
         }
         test.phone.Quit();
         // The version in the list must not be recorded, as that would mark the refused catalogue
         // as taken.
         EXPECT_NE(test.phone.Preferences().value("triggersDataConfig.json", 0), 7);
     }},
    {"TwelveLargeTextsThatTheListNames",
     [](OutsideInputJourney& test) {
         std::vector<std::string> names = {"bundlesConfig.json"};
         for (int text = 0; text < 12; ++text) names.push_back(fmt::format("extra{}.txt", text));
         test.List(names);
         // Well-formed JSON with a padding of 15,728,640 characters, so it is the size and not the
         // syntax that stands in the way.
         const std::string large = "{\"AllBundlesInfoList\": [], \"pad\": \"" + std::string(15 << 20, 'x') + "\"}";
         for (const std::string& name : names) test.host.Serve(name, large);
         const long asked = test.TimesAsked("bundlesConfig.json");
         Drive& app = test.Home();
         app.Do("wait 3");
         test.Bounded(app, "started");
         EXPECT_EQ(test.TimesAsked("extra0.txt"), 0) << "the app reads no such text";
         EXPECT_EQ(test.TimesAsked("bundlesConfig.json"), asked + 1) << "too large, it is not tried again at once";
         // The large text must not have been left in the folder where the app keeps what it
         // fetched.
         EXPECT_LT(test.phone.folder.Read("data/network/bundlesConfig.json").size(), 1 << 20);
     }},
    {"ADamagedBundle",
     [](OutsideInputJourney& test) {
         test.host.Break("kaleidoscope.vidnet3d", Fault::LoginPage);
         Drive& app = test.Home();
         app.DoAll({"tap kaleidoscope", "until shown AlertOkButton"});
         EXPECT_TRUE(app.ShowsText("This toy could not be downloaded"));
         app.DoAll({"tap AlertOkButton", "wait 5"});
         // Five seconds after the alert there has still been just one request. A damaged file is
         // not retried by itself, unlike the server error of the next case.
         EXPECT_EQ(test.TimesAsked("kaleidoscope.vidnet3d"), 1) << "once for the tap";
         EXPECT_FALSE(app.IsShown("AlertOkButton"));
         test.Bounded(app, "tapped");
     }},
    {"AServerInTrouble",
     [](OutsideInputJourney& test) {
         test.host.Break("kaleidoscope.vidnet3d", Fault::ServerError);
         Drive& app = test.Home();
         app.DoAll({"tap kaleidoscope", "until shown AlertOkButton"});
         EXPECT_TRUE(app.ShowsText("This toy could not be downloaded"));
         app.DoAll({"tap AlertOkButton", "wait 0.3"});
         // 0.3 seconds after the alert there must be no second request yet, and after three more
         // seconds there must be one. The retry fails as well, but it may not raise another alert.
         EXPECT_EQ(test.TimesAsked("kaleidoscope.vidnet3d"), 1) << "a pause before it is tried again";
         app.Do("wait 3");
         EXPECT_GT(test.TimesAsked("kaleidoscope.vidnet3d"), 1);
         EXPECT_FALSE(app.IsShown("AlertOkButton")) << "one alert for the tap";
         test.Bounded(app, "tapped");
     }},
    {"SixPanoramas",
     [](OutsideInputJourney& test) {
         // 16,000 x 6,800 is 108.8 million pixels, about 435 MB at four bytes each. Hard links
         // give the picker six files for the room of one.
         const auto first = test.phone.folder.Write("pictures/0.jpg", Panorama(16'000, 6'800));
         for (int i = 1; i < 6; ++i)
             std::filesystem::create_hard_link(first, first.parent_path() / fmt::format("{}.jpg", i));
         Drive& app = test.Home();
         app.DoAll({"tap user_photo_slime", "until shown 5.jpg", "wait 3"});
         test.Bounded(app, "picker open");
         app.DoAll({"tap 3.jpg", "until shown ChangePhotoButton", "until gone InGameSplash", "wait 1"});
         test.Bounded(app, "photo slime");
     }},
    {"SixProgressivePanoramasOfAFewHundredBytes",
     [](OutsideInputJourney& test) {
         const auto first = test.phone.folder.Write("pictures/0.jpg", HollowJpeg(16'000, 6'800, true));
         for (int i = 1; i < 6; ++i)
             std::filesystem::create_hard_link(first, first.parent_path() / fmt::format("{}.jpg", i));
         Drive& app = test.Home();
         // Waits for the mark on the last picture and then a second more, since the count below
         // needs the marks of all six.
         app.DoAll({"tap user_photo_slime", "until shown 5.jpg", "until shown 5.jpg/Unreadable", "wait 1"});
         const json objects = app.Do("tree")["objects"];
         EXPECT_EQ(std::ranges::count(objects, "Unreadable", [](const json& object) { return object["name"]; }), 6)
             << "each is marked as one that cannot be read";
         test.Bounded(app, "picker open");
     }},
    {"SixPhotosThatRepeatTheirLastScanTenThousandTimes",
     [](OutsideInputJourney& test) {
         // A smaller picture than in the cases before; here it is the scans, repeated ten thousand
         // times, that make the work.
         const auto first =
             test.phone.folder.Write("pictures/0.jpg", RepeatingItsLastScan(HollowJpeg(6'000, 4'000, true), 10'000));
         for (int i = 1; i < 6; ++i)
             std::filesystem::create_hard_link(first, first.parent_path() / fmt::format("{}.jpg", i));
         Drive& app = test.Home();
         app.DoAll({"tap user_photo_slime", "until shown 5.jpg", "until shown 0.jpg/Unreadable", "wait 1"});
         const json objects = app.Do("tree")["objects"];
         EXPECT_EQ(std::ranges::count(objects, "Unreadable", [](const json& object) { return object["name"]; }), 6);
         test.Bounded(app, "picker open");
     }},
    {"ADataFolderThatOthersCanWrite",
     [](OutsideInputJourney& test) {
         const auto data = test.phone.folder / "data";
         std::filesystem::permissions(data, std::filesystem::perms(0777));
         // The program must refuse such a folder at the start, with exit status 1 and a message
         // that says why.
         const auto [status, said] = test.FailedStart("--data-dir '" + data.string() + "'");
         EXPECT_EQ(status, 1);
         EXPECT_THAT(said, HasSubstr("can be written by other users"));
         // Refusing is all it may do: the permissions are still those set above.
         EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms(0777));
         // Put back because the test still reads the user's belongings from this phone afterwards.
         std::filesystem::permissions(data, std::filesystem::perms(0700));
     }},
    {"AWholeNumberSettingOfAFraction",
     [](OutsideInputJourney& test) {
         // One is far beyond any integer type and one is a fraction. The third is 2^32 + 100,
         // which would pass for 100 if it were cut to 32 bits.
         for (const char* value : {"1e300", "0.5", "4294967396"}) {
             const auto settings =
                 test.phone.folder.Write("bad.json", fmt::format(R"({{"storage": {{"downloadSeconds": {}}}}})", value));
             const auto [status, said] = test.FailedStart(fmt::format(
                 "--data-dir '{}' --settings '{}'", (test.phone.folder / "data").string(), settings.string()));
             EXPECT_EQ(status, 1) << value;
             EXPECT_THAT(said, HasSubstr("\"storage.downloadSeconds\" must be a whole number")) << value;
         }
     }},
};

// The app quits first, so that the comparison sees what it leaves behind at its end. This runs for
// every case, including those in which the app never got past its start.
TEST_P(OutsideInputJourney, IsBoundedWhereItIsDecodedAndLeavesTheUsersDataAsItWas) {
    GetParam().run(*this);
    phone.Quit();
    EXPECT_EQ(Belongings::Of(phone), made);
}

// The prefix is left empty, and each test takes its name from its case.
INSTANTIATE_TEST_SUITE_P(, OutsideInputJourney, ValuesIn(CASES), [](const auto& info) { return info.param.name; });

}  // namespace
