#include "platform/device/Opener.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "support/RecordingProgram.h"

namespace {

TEST(Opener, HandsOverOnlyWebAndMessageAddressesAndTheAppsOwnFiles) {
    Engine::Log::SetEnabled(false);
    const TempFolder folder;
    const std::string own = folder.Write("app/my page.html", "");
    const std::string foreign = folder.Write("application/secret", "");
    std::filesystem::create_symlink(foreign, folder / "app/link");
    const RecordingProgram program;
    Platform::ProgramOpener opener(program.Path(), {folder / "app"});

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
    for (const std::string& address : allowed) ASSERT_TRUE(opener.Open(address)) << address;
    while (program.Calls().size() < std::size(allowed)) std::this_thread::yield();
    EXPECT_THAT(program.Calls(), testing::UnorderedElementsAreArray(allowed));

    EXPECT_FALSE(Platform::ProgramOpener(folder / "no such program", {}).Open("https://example.org"));
}

}  // namespace
