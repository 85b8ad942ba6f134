/*
 * Checks which addresses ProgramOpener hands to an outside program, and what becomes of that
 * program afterwards. The first test compares the recorded calls with the addresses that were
 * allowed. The second runs short scripts that succeed, fail or die, and waits until the log has
 * their failures and no ended child is left.
 */
#include "platform/device/Opener.h"

#include <gmock/gmock.h>

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/Http.h"
#include "support/RecordingProgram.h"

namespace {

TEST(Opener, HandsOverOnlyWebAndMessageAddressesAndTheAppsOwnFiles) {
    Engine::Log::SetEnabled(false);
    const TempFolder folder;
    const std::string own = folder.Write("app/my page.html", "");
    // The folder's name begins with "app", so a plain comparison of the first letters would take
    // it for the app's own.
    const std::string foreign = folder.Write("application/secret", "");
    std::filesystem::create_symlink(foreign, folder / "app/link");
    const RecordingProgram program;
    Platform::ProgramOpener opener(program.Path(), {folder / "app"});

    // Besides foreign schemes, these reach the foreign file directly, through "..", through a link
    // inside the app's folder and as a file URL. A relative path is refused even though it names
    // one of the app's files.
    const std::string refused[] = {"",
                                   "--help",
                                   "ftp://example.org",
                                   "javascript:alert(1)",
                                   "app/my page.html",
                                   foreign,
                                   folder / "app/../application/secret",
                                   folder / "app/link",
                                   Engine::Http::FileUrl(foreign)};
    for (const std::string& address : refused) EXPECT_FALSE(opener.Open(address)) << address;

    const std::string allowed[] = {"https://example.org/$(id);`id` *", "sms:+1?body=hi", own,
                                   Engine::Http::FileUrl(own)};
    // An assertion, because the loop below waits for as many calls as there are addresses and
    // would never end if one had been refused.
    for (const std::string& address : allowed) ASSERT_TRUE(opener.Open(address)) << address;
    while (program.Calls().size() < std::size(allowed)) std::this_thread::yield();
    // Each address has a process of its own and these may finish in any order. The first address
    // arrives with its $(id) and backquotes untouched, so no shell has read it.
    EXPECT_THAT(program.Calls(), testing::UnorderedElementsAreArray(allowed));

    EXPECT_FALSE(Platform::ProgramOpener(folder / "no such program", {}).Open("https://example.org"));
}

/// The app's own children that have ended and are not yet reaped.
int Zombies() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // The program's name stands in parentheses and may itself hold spaces or parentheses, so
        // the fields are counted from the last one: "12 (a) b) Z 7" leaves "Z 7", the state and
        // the parent. A process that ended since the listing cannot be read and is passed over.
        if (!std::getline(stat, line) || line.rfind(')') == line.npos) continue;
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        zombies += state == 'Z' && parent == getpid();
    }
    return zombies;
}

TEST(Opener, ThatFailsIsReapedAndLoggedWithItsStatus) {
    Engine::Log::SetEnabled(false);
    struct Listener : Engine::Tracked {
        std::vector<std::string> errors;
    } listener;
    Engine::Log::Received.Add(&listener, [&](Engine::LogType type, const std::string& line) {
        if (type == Engine::LogType::Error) listener.errors.push_back(line);
    });
    const TempFolder folder;
    const std::pair<const char*, const char*> programs[] = {
        {"exit 0", ""},
        {"exit 3", "\" ended with status 3"},
        {"kill -KILL $$", "\" was ended by signal 9"},
    };
    for (const auto& [body, failure] : programs) {
        const std::string program = folder.Write("opener", fmt::format("#!/bin/sh\n{}\n", body));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        listener.errors.clear();
        ASSERT_TRUE(Platform::ProgramOpener(program, {}).Open("https://example.org")) << body;
        // A program that succeeds says nothing, so the next one shows that it too was reaped.
        const std::string last = folder.Write("last", "#!/bin/sh\nexit 1\n");
        std::filesystem::permissions(last, std::filesystem::perms::owner_all);
        ASSERT_TRUE(Platform::ProgramOpener(last, {}).Open("https://example.org/last")) << body;

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A case with a failure of its own waits for two errors, the others for one. The queue is
        // drained here because no app loop runs in the test to deliver what is waiting. The
        // deadline turns a lost message into a failed expectation instead of a hang.
        while ((listener.errors.size() < (*failure ? 2u : 1u) || Zombies() > 0) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
            Engine::MainThread::Drain();
        }
        std::vector<testing::Matcher<std::string>> expected;
        if (*failure)
            expected.push_back(
                AllOf(testing::StartsWith(program + " \"https://example.org\""), testing::EndsWith(failure)));
        // This script fails in every case, so its line is always expected.
        expected.push_back(last + " \"https://example.org/last\" ended with status 1");
        EXPECT_THAT(listener.errors, testing::UnorderedElementsAreArray(expected)) << body;
        EXPECT_EQ(Zombies(), 0) << body;
    }
}

}  // namespace
