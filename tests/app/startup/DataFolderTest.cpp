/*
 * Opens data folders of differing mode and owner, and checks which are accepted and that an
 * existing folder's mode is never altered, whether it is accepted or refused. Each case has a
 * parent folder of its own, so none sees what another left.
 */
#include "app/startup/DataFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "fixtures/TempFolder.h"

using namespace testing;
using std::filesystem::perms;

namespace {

TEST(DataFolder, IsMadePrivateWhenNewAndOtherwiseKeepsItsModeUnlessOthersCouldChangeIt) {
    const struct {
        const char* what;
        // With none, even the folder above is missing, and opening has to create both.
        std::optional<perms> mode;  ///< Of a folder that is there; none when the app makes it.
        bool isOthers = false;      ///< Owned by another user.
        // Empty when the folder must be accepted; otherwise a part of the error, which must also
        // name the path. The sticky bit of mode 01777 does not help, since others can still write
        // there.
        const char* refusal = "";
        perms after;
    } cases[] = {
        {"made by the app", std::nullopt, false, "", perms::owner_all},
        {"the user's own choice", perms(0755), false, "", perms(0755)},
        {"written by the group", perms(0775), false, "can be written by other users", perms(0775)},
        {"shared, as a temporary folder is", perms(01777), false, "can be written by other users", perms(01777)},
        {"another user's", perms(0700), true, "belongs to another user", perms(0700)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.isOthers && geteuid() != 0) continue;  // Only the superuser can give a folder away.
        const TempFolder parent;
        const auto path = parent / "a" / "velmora";
        if (test.mode) {
            std::filesystem::create_directories(path);
            std::filesystem::permissions(path, *test.mode);
            if (test.isOthers) {
                ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
            }
        }
        const auto opened = Velmora::DataFolder::Open(path);
        EXPECT_EQ(bool(opened), *test.refusal == 0);
        if (!opened) {
            EXPECT_THAT(opened.Error(), AllOf(HasSubstr(path.string()), HasSubstr(test.refusal)));
        }
        EXPECT_EQ(std::filesystem::status(path).permissions(), test.after);
    }
}

}  // namespace
