/*
 * Starts the program and checks what a player or a shell would notice: exit status, error output,
 * message boxes, scenes, saved preferences and scheduled reminders. The Launch tests pass a shell
 * line to Shell(), which runs it in the phone's folder, and then read the files that the run left
 * there, so Errors() and MessageBoxes() speak of the latest line alone. The StartUp tests instead
 * drive an app step by step through Drive commands and ask it for its scene, picture or errors.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "support/Phone.h"
#include "support/SmallDisk.h"

using namespace testing;

namespace {

/// The shipped program, in a home of its own and on SDL's offscreen display, with its message boxes noted, on a machine
/// whose sound library finds no device.
class Launch : public Test {
protected:
    /// Runs a line of shell in which $APP is the program, and gives its exit status.
    int Shell(const std::string& line) {
        // The braces, doubled for fmt, group the whole line so that the redirections catch the
        // output of each command in it, and not just the last. Removing the boxes first means that
        // an empty MessageBoxes() speaks for this run. The preloaded library comes ahead of the
        // sanitizer's runtime, which would refuse to start without verify_asan_link_order=0.
        const std::string command = fmt::format(
            "cd '{}'; export HOME=$PWD XDG_DATA_HOME=$PWD/share XDG_CONFIG_HOME=$PWD/config SDL_VIDEODRIVER=offscreen"
            " SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/nowhere APP='{}' LD_PRELOAD='{}' VELMORA_MESSAGE_BOXES=$PWD/boxes"
            " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0; rm -f boxes; {{ {}; }} > output 2> errors",
            phone.folder.Path().string(), Drive::Program("velmora"), Drive::Program("libmessage-boxes.so"), line);
        // Written anew for each line, so a case that overwrites the settings with its own cannot
        // spoil the next one.
        phone.folder.Write("config/velmora/settings.json", phone.settings.dump());
        // The status is that of the last command in the line, or of an `exit` inside it, since the
        // braces open no subshell.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    std::string Errors() const { return phone.folder.Read("errors"); }
    /// "TITLE|MESSAGE" of each.
    std::string MessageBoxes() const { return phone.folder.Read("boxes"); }

    Phone phone;
};

/// A program that a line of shell left running, which ends with the test however the test ends.
struct Background {
    // Zero means that there is nothing left to end. Zero or less must never reach kill(), which
    // would take it for a whole process group.
    pid_t pid;

    ~Background() {
        if (pid > 0) kill(pid, SIGKILL);
    }
    /// Asks it to end, and waits until it has.
    void End() {
        // Emptied before anything else, so the destructor does not signal a number that the system
        // may by then have given to another process.
        const pid_t ending = std::exchange(pid, 0);
        // A failing kill() means that the process is already gone. The loop polls because the
        // program is the shell's child and not the test's, so waitpid() cannot wait for it.
        if (ending <= 0 || kill(ending, SIGTERM) != 0) return;
        while (kill(ending, 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
};

TEST_F(Launch, ThatCannotSucceedSaysWhyInOneLineAndInAMessageBoxAndExitsWithOne) {
    phone.folder.Write("bad.json", R"({"modules": 3})");
    // No case below starts a second program of its own, so the "in use" case leans on this app,
    // which is left running.
    phone.Start().Do("frames 1");
    // Runs after Shell() has written the ordinary settings, and replaces them just before the
    // program starts. The single quotes keep the JSON's double quotes, and %s keeps printf from
    // reading the text as a format.
    const auto usersOwn = [](const char* text) {
        return fmt::format("printf '%s' '{}' > config/velmora/settings.json; $APP", text);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"$APP --dev --scene Nowhere", "Nowhere; there are Ads, Bundles, InGame, Kit, MainScene, "},
        {"$APP --settings bad.json", "bad.json"},
        {usersOwn(R"({"device": {"opener": "x",}})"), "config/velmora/settings.json, line 1: syntax error"},
        {usersOwn("{\n  \"deepLink\": \"a\"\n  \"device\": {}\n}"), "settings.json, line 3: syntax error"},
        {usersOwn(R"({"modules": {"isEnableAds": "no"}})"), "\"modules.isEnableAds\" must be of type boolean"},
        {"$APP --data-dir bad.json/below", "bad.json/below"},
        {"$APP --data-dir data", "in use"},
        {"SDL_VIDEODRIVER=none $APP", "display"},
        {"cp $APP moved; ./moved", "assets"},
    };
    for (const auto& [line, naming] : cases) {
        EXPECT_EQ(Shell(line), 1) << line;
        const std::string errors = Errors();
        // MatchesRegex has to match the whole text, so a second line of errors fails here. It is
        // an assertion because substr() below throws when the text is shorter than the nine
        // characters of "velmora: ".
        ASSERT_THAT(errors, AllOf(MatchesRegex("velmora: [^\n]*\n"), HasSubstr(naming))) << line;
        EXPECT_EQ(MessageBoxes(), "Velmora|" + errors.substr(std::string_view("velmora: ").size())) << line;
    }
    EXPECT_EQ(Shell("$APP --help && $APP --version"), 0);
    EXPECT_EQ(MessageBoxes(), "");
}

TEST_F(Launch, ThatIsMistypedExitsWithTwoAndPointsToTheHelp) {
    // The second has no height, the third has a width of zero, and the last asks for a scene
    // without the --dev that goes with --scene elsewhere in these tests.
    for (const char* line : {"$APP --frobnicate", "$APP --size 540", "$APP --size 0x960", "$APP --scene Kit"}) {
        EXPECT_EQ(Shell(line), 2) << line;
        EXPECT_THAT(Errors(), MatchesRegex("velmora: [^\n]*\nTry 'velmora --help' for more information.\n")) << line;
        EXPECT_EQ(MessageBoxes(), "") << line;
    }
    EXPECT_EQ(Shell("$APP --help"), 0);
    EXPECT_THAT(phone.folder.Read("output"), HasSubstr("  --scene NAME                Start in this scene"));
}

TEST_F(Launch, ShutsDownInOrderOnASignalHavingSaidOnlyThatItPlaysSilently) {
    for (const char* signal : {"INT", "TERM"}) {
        // Without this the second round would find the first one's "cancel" and save file, send
        // its signal too early and pass on old evidence.
        std::filesystem::remove_all(phone.folder / "share");
        std::filesystem::remove(phone.folder / "scheduler.calls");
        // The first "cancel" in the scheduler's calls shows that the app is up. If it dies before
        // that, kill -0 fails and the line exits with 9 instead of looping forever. The closing
        // wait hands on the app's own status, which would be 143 and not 0 if TERM had simply
        // killed it.
        EXPECT_EQ(
            Shell(fmt::format("$APP & until grep -qs cancel scheduler.calls; do sleep 0.02; kill -0 $! || exit 9; done;"
                              " kill -{} $!; wait $!",
                              signal)),
            0);
        EXPECT_EQ(Errors(), "velmora: no sound device; playing silently\n");
        EXPECT_TRUE(std::filesystem::exists(phone.folder / "share/velmora/network/playerData.dat"));
        // The third reminder is the last to be scheduled, so finding it at the end shows that
        // leaving got through the whole set.
        EXPECT_THAT(phone.Scheduled(0).back(), StartsWith("schedule 3 "));
    }
}

TEST_F(Launch, WithoutAWorkingSoundDeviceSaysAtMostThatItPlaysSilently) {
    constexpr std::string_view SILENT = "velmora: no sound device; playing silently\n";
    // The disk driver is a device that goes away at its first write, and greets its user with two critical lines.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/full", ""},
        {"SDL_AUDIODRIVER=dsp AUDIODEV=/nowhere", SILENT},
        {"SDL_AUDIODRIVER=nosuch", SILENT},
    };
    for (const auto& [environment, errors] : cases) {
        std::filesystem::remove(phone.folder / "scheduler.calls");
        // The second of sleep lets the app play for a while before the signal, so a device that
        // opens well and then fails has time to do so.
        EXPECT_EQ(Shell(fmt::format("{} $APP & until grep -qs cancel scheduler.calls; do sleep 0.02; kill -0 $! || "
                                    "exit 9; done; sleep 1; kill -TERM $!; wait $!",
                                    environment)),
                  0)
            << environment;
        EXPECT_EQ(Errors(), errors) << environment;
    }
}

TEST_F(Launch, PlaysOnThroughANewDeviceWhenItsOwnGoesAway) {
    // The disk driver's device goes away when a write fails, as a sound server's does when it restarts.
    SmallDisk disk(phone.folder / "sound");
    if (!disk.IsMounted()) GTEST_SKIP() << "A small disk needs the right to mount one";
    const auto played = [&] {
        std::error_code missing;
        return std::filesystem::file_size(phone.folder / "sound/sound.raw", missing);
    };
    // Whether half a second of sound more than `from` is played, within ten seconds.
    const auto plays = [&](uintmax_t from) {
        for (int tenth = 0; tenth < 100; ++tenth) {
            if (played() > from + 100'000) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };
    // The shell returns as soon as it has noted the process number, while the app plays on. The
    // app's errors get a file of their own, as nothing else would tell them from the shell's.
    ASSERT_EQ(Shell("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound/sound.raw $APP 2> app-errors & echo -n $! > app"), 0);
    Background app{std::stoi(phone.folder.Read("app"))};
    ASSERT_TRUE(plays(0));
    // The order matters: the disk stays full for a second so that a write fails and the device is
    // lost, and only then is there room for a new one to write to.
    disk.Fill();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    disk.MakeRoom();
    // The size is taken afresh after the disk has room again, so what was played through the first
    // device does not count.
    EXPECT_TRUE(plays(played())) << "the sound goes on through the device that is found in its place";
    // Ended before its errors are read, so that anything said while shutting down is among them.
    app.End();
    EXPECT_EQ(phone.folder.Read("app-errors"), "");
}

TEST(StartUp, ShowsThePrivacyNoticeOnlyWithoutConsentAndGoesOnFromEitherButton) {
    Phone phone(Phone::User::New);
    phone.SetPreference("#TestedValue", 0);
    Drive* app = &phone.Start();
    app->Do("wait 5");
    EXPECT_EQ(app->Scene(), "PrivacyPolicy");
    // Declining lets the player go on but leaves the preference at 0, which is why the next start
    // meets the notice again.
    app->DoAll({"tap DeclineButton", "until scene OnBoarding(Update)"});
    EXPECT_EQ(phone.Preferences()["#TestedValue"], 0);

    phone.Start().DoAll({"tap AcceptButton", "until scene OnBoarding(Update)"});
    EXPECT_EQ(phone.Preferences()["#TestedValue"], 1);
    // Nothing is tapped this time, so the scene can be reached only if the stored consent keeps
    // the notice away.
    phone.Start().Do("until scene OnBoarding(Update)");
}

TEST(StartUp, NeverShowsTheHopBetweenScenesOrAFlash) {
    // A frame of a dissolve changes the picture by a few of its 255 levels, and a cut by far more.
    constexpr double LARGEST_STEP = 12;
    // The mean change of the green channel per pixel: 0 for equal pictures, 255 for a cut from
    // black to white. Both pictures must be of one size, as the first one's count indexes the
    // second.
    const auto difference = [](const Engine::Bitmap& a, const Engine::Bitmap& b) {
        double sum = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i].g - b.pixels[i].g);
        return sum / double(a.pixels.size());
    };
    Phone phone;
    Drive& app = phone.Start({"--size", "270x480"});
    app.DoAll({"until scene MainScene", "wait 1", "draw on"});
    // Goes into the toy and back out, so both directions of the change are watched.
    for (const auto& [control, destination] : {std::pair("pink_slime", "InGame"), {"BackButton", "MainScene"}}) {
        const Engine::Vec2 place = app.Place(control).Center();
        app.DoAll({fmt::format("down 0 {} {}", place.x, place.y), "frames 2", "up 0"});
        Engine::Bitmap last = app.Shot();
        std::string lastScene;
        // Steps one frame at a time, since a flash that lasts a single frame would slip through a
        // longer step. At the first frame lastScene is still empty, so the ordinary limit applies.
        for (int frame = 0; frame < 70; ++frame) {
            app.Do("frames 1");
            const Engine::Bitmap next = app.Shot();
            const std::string scene = app.Scene();
            // The hop shows nothing but the last picture of the scene before it.
            EXPECT_LE(difference(last, next), lastScene == "PrivacyPolicy" ? 0 : LARGEST_STEP)
                << "frame " << frame << " in " << scene;
            lastScene = scene;
            last = next;
        }
        EXPECT_EQ(app.Scene(), destination);
        app.Do("wait 1");
    }
}

TEST(StartUp, ReachesAToyWithAnyGroupOfServicesSwitchedOff) {
    const char* const groups[] = {
        "IsUseFirebase",        "isEnableAnalytics",         "isEnableAds",
        "isEnableLocalPush",    "isEnableFabricCrashlytics", "isEnableCloudStorage",
        "isEnableRemoteConfig", "isEnableFacebook",          "isEnableRemoteLocalizationFromConfig"};
    // Takes a new phone for each set of modules, so nothing saved in one journey helps the next.
    // The trace names the modules in the message of a failure.
    const auto journey = [](const nlohmann::json& modules) {
        SCOPED_TRACE(modules.dump());
        Phone phone(Phone::User::New);
        phone.settings["modules"] = modules;
        Drive& app = phone.Start();
        app.Do("until scene OnBoarding(Update)");
        EXPECT_TRUE(app.ShowsText("Next"));
        app.DoAll({"play pink_slime", "focus off", "wait 0.5"});
        EXPECT_EQ(app.Errors(), 0);
    };
    // Gathers the groups as the loop goes, so after nine journeys with one group off there is a
    // tenth with all nine off.
    nlohmann::json allOff;
    for (const char* group : groups) {
        journey({{group, false}});
        allOff[group] = false;
    }
    journey(allOff);
}

TEST(StartUp, SchedulesTheRemindersOnLeavingAndCancelsThemOnComingBack) {
    Phone phone;
    // Start, focus off, focus on and Quit give in turn cancel, schedule, cancel, schedule, which
    // is the order expected below.
    phone.Start().DoAll({"frames 1", "focus off", "focus on"});
    phone.Quit();

    const std::vector<Matcher<std::string>> cancelled = {"cancel 1", "cancel 2", "cancel 3"};
    // The delays are in milliseconds: 86400000 is one day, 259200000 three and 604800000 seven.
    const std::vector<Matcher<std::string>> scheduled = {StartsWith("schedule 1 86400000 Velmora Your slime"),
                                                         StartsWith("schedule 2 259200000 Velmora "),
                                                         StartsWith("schedule 3 604800000 Velmora ")};
    std::vector<Matcher<std::string>> expected = {"clear"};
    // With the opening "clear" this makes 1 + 4 * 3 = 13 calls, and ElementsAreArray allows none
    // besides them.
    for (const auto& calls : {cancelled, scheduled, cancelled, scheduled}) {
        expected.insert(expected.end(), calls.begin(), calls.end());
    }
    EXPECT_THAT(phone.Scheduled(0), ElementsAreArray(expected));
}

TEST(StartUp, DemonstratesObjectsAndScenesFromBundles) {
    Drive app({"--dev", "--scene", "Bundles"});
    app.DoAll({"tap LoadObjectButton", "until shown LoadedButton", "tap ForgetObjectButton", "tap LoadSceneButton",
               "until scene TestScena", "tap BackButton", "until scene Bundles", "wait 1"});
    EXPECT_EQ(app.Errors(), 0);
}

}  // namespace
