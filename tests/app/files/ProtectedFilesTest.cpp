/*
 * Checks that a text written through AppFilesManager is enciphered on disk in a form that the
 * openssl command line can read and write, and that it outlives failures. Each test works in a
 * temporary folder that a DataFolder holds open, with the password of x.json in the secure store.
 * Broken writes run in a forked child, so that a simulated death ends the child alone, and the
 * parent then reopens the folder and reads what is left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/files/AppConstants.h"
#include "app/files/AppFilesManager.h"
#include "app/files/CryptoManager.h"
#include "app/files/FileFaults.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "app/startup/DataFolder.h"
#include "engine/core/Log.h"
#include "fixtures/TempFolder.h"
#include "platform/storage/KeyValueStore.h"

using namespace Tessavo::ApplicationUtils;
using testing::AnyOf;

namespace {

constexpr const char* PASSWORD_KEY = "cryptodata:x.json";

class ProtectedFiles : public testing::Test {
protected:
    ProtectedFiles() {
        Engine::Log::SetEnabled(false);
        Restart();
    }

    void Restart() {
        // The old holder must go first, since a folder that is still held cannot be opened again.
        open.reset();
        open = std::move(*Velmora::DataFolder::Open(folder.Path()));
    }

    static std::string Path() { return AppFilesManager::DataPathForFile("x.json"); }
    static bool Write(const std::string& text) {
        return bool(AppFilesManager::WriteTextIntoFileWithProtection(text, Path()));
    }
    // A failed read of whatever cause becomes none, so that a test can compare the outcome with a
    // text in one step.
    static std::optional<std::string> Read() {
        auto text = AppFilesManager::ReadTextFromFileWithProtection(Path());
        return text ? std::optional(std::move(*text)) : std::nullopt;
    }

    /// Runs the command line's own cipher, with a key and IV from its own key derivation.
    void OpenSsl(const std::string& direction, const std::string& password, const std::string& from,
                 const std::string& to) {
        // The 48 derived bytes make 96 hex digits once the colons and line breaks are gone: digits
        // 1 to 64 are the 32-byte AES key, and 65 to 96 the 16-byte IV.
        const std::string command = fmt::format(
            "set -e; cd '{}'; d=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt 'salt:Opal "
            "Quirkbux'"
            " -kdfopt iter:1000 PBKDF2 | tr -d ':\\n');"
            " openssl enc {} -aes-256-cbc -K $(echo $d | cut -c1-64) -iv $(echo $d | cut -c65-96) -in {} -out {}",
            folder.Path().string(), password, direction, from, to);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The child hands its ending to the parent as its exit status, so these values must differ
    // from DEATH_STATUS.
    enum class Ending { Untouched, Written, Failed, Died };

    /// Writes in another process, with one file operation broken, and then starts afresh on what it left.
    Ending WriteWithFault(const std::string& text, int operation, FileFaults::Kind kind) {
        const pid_t child = fork();
        if (child == 0) {
            FileFaults::Arm(operation, kind);
            const bool isWritten = Write(text);
            // _exit() runs no destructors, so the child does not delete the temporary folder that
            // the parent goes on using.
            _exit(int(!FileFaults::HasStruck() ? Ending::Untouched : isWritten ? Ending::Written : Ending::Failed));
        }
        int status = 0;
        waitpid(child, &status, 0);
        Restart();
        return WEXITSTATUS(status) == FileFaults::DEATH_STATUS ? Ending::Died : Ending(WEXITSTATUS(status));
    }

    TempFolder folder;
    std::unique_ptr<Velmora::DataFolder> open;
};

TEST_F(ProtectedFiles, OpenWithTheCommandLineAndTheOtherWayRound) {
    ASSERT_TRUE(Write("squishy \xE2\x9C\xA8"));
    OpenSsl("-d", *open->SecureStore()->Get<std::string>(PASSWORD_KEY), "network/x.json", "plain");
    EXPECT_EQ(folder.Read("plain"), "squishy \xE2\x9C\xA8");

    folder.Write("plain", "from outside");
    OpenSsl("-e", "-42", "plain", "network/x.json");
    // Reading takes the password from the store, so a file enciphered elsewhere opens once its
    // password is put there.
    open->SecureStore()->Set(PASSWORD_KEY, "-42");
    EXPECT_EQ(Read(), "from outside");
}

TEST_F(ProtectedFiles, HoldTheOldTextOrTheNewWhicheverOperationFailsOrDies) {
    const std::string old(100, 'o'), next(100, 'n'), last(100, 'l');
    for (const auto kind : {FileFaults::Kind::Error, FileFaults::Kind::Death}) {
        int first = 0;
        // Breaks the first operation, then the second and so on, until a write gets through with
        // none left to break. With 20 operations, rounds 0 to 19 break one each, round 20 ends
        // Untouched, and first finishes at 21.
        for (Ending ending = Ending::Died; ending != Ending::Untouched; ++first) {
            SCOPED_TRACE(first);
            ASSERT_TRUE(Write(old));
            ending = WriteWithFault(next, first, kind);
            const auto survivor = Read();
            ASSERT_THAT(survivor, AnyOf(old, next));
            // A death may leave either text, but a write that lived to report must match its
            // report: Failed leaves the old text, Written and Untouched the new one.
            if (ending != Ending::Died) {
                ASSERT_EQ(survivor, ending == Ending::Failed ? old : next);
            }

            // A second mishap, before any save has succeeded: the write that dies with only its password stored.
            for (int second = 0; Read() == survivor; ++second) WriteWithFault(last, second, FileFaults::Kind::Death);
            ASSERT_EQ(Read(), last);
        }
        EXPECT_GT(first, 15) << "the faults do not reach the app's calls";
    }
}

TEST_F(ProtectedFiles, ReadAsNoneWhenMissingCutOrWithoutTheirPassword) {
    EXPECT_EQ(Read(), std::nullopt);

    ASSERT_TRUE(Write(""));
    EXPECT_EQ(Read(), "");
    // Padding fills even an empty text up to one block of 16 bytes, so 15 bytes cannot be a whole
    // file.
    ASSERT_EQ(folder.Read("network/x.json").size(), 16);
    folder.Write("network/x.json", folder.Read("network/x.json").substr(0, 15));
    EXPECT_EQ(Read(), std::nullopt);

    ASSERT_TRUE(Write("abc"));
    const std::string password = *open->SecureStore()->Get<std::string>(PASSWORD_KEY);
    open->SecureStore()->DeleteAll();
    EXPECT_EQ(Read(), std::nullopt);

    AppPlayerPrefs::SetString(PASSWORD_KEY, password);  // Where earlier versions kept it.
    EXPECT_EQ(Read(), "abc");
}

TEST_F(ProtectedFiles, RefuseWhatDeciphersToSomethingOtherThanText) {
    // Both are deciphered with the right password, but 0xFF never occurs in UTF-8, and E2 9C lacks
    // the third byte of its character.
    EXPECT_FALSE(CryptoManager::DecryptString(*CryptoManager::EncryptString("\xFF\xFE", "1"), "1"));
    EXPECT_FALSE(CryptoManager::DecryptString(*CryptoManager::EncryptString("cut \xE2\x9C", "1"), "1"));
}

TEST_F(ProtectedFiles, ArePlainInDevelopmentMode) {
    AppConstants::SetDevelopmentMode(true);
    ASSERT_TRUE(Write("abc"));
    EXPECT_EQ(folder.Read("network/x.json"), "abc");
    EXPECT_EQ(Read(), "abc");
}

TEST_F(ProtectedFiles, GiveWhatADamagedCipherTextStillHolds) {
    std::string text;
    for (int i = 0; text.size() < 1000; ++i) text += fmt::format("line {} of the text\n", i);
    const std::string bytes = *CryptoManager::EncryptString(text, "7");
    const auto withBlocks = [&](size_t from, size_t to) {  // The text with [from, to) garbled.
        return std::pair{text.substr(0, from), text.substr(to)};
    };
    // The text has 1010 bytes and its cipher text 1024. Byte 500 lies in the block from 496 to
    // 511, and in CBC its change also reaches byte 516, so the text is intact before 496 and from
    // 517 on. Of 700 bytes only the 43 whole blocks count, which hold 688.
    const struct {
        std::string name;
        std::string damaged;
        std::pair<std::string, std::string> kept;  ///< What comes back before and after the garbled bytes.
    } cases[] = {
        // A changed byte garbles its own block and the same byte of the next.
        {"flipped", std::string(bytes).replace(500, 1, 1, char(bytes[500] ^ 0x41)), withBlocks(496, 517)},
        {"cut", bytes.substr(0, 700), {text.substr(0, 688), ""}},
        {"cut at a block", bytes.substr(0, 704), {text.substr(0, 704), ""}},
    };
    for (const auto& [name, damaged, kept] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CryptoManager::DecryptString(damaged, "7"));
        const auto salvaged = CryptoManager::SalvageString(damaged, "7");
        ASSERT_TRUE(salvaged);
        EXPECT_TRUE(salvaged->starts_with(kept.first));
        EXPECT_TRUE(salvaged->ends_with(kept.second));
        EXPECT_LE(salvaged->size(), text.size());
    }
    EXPECT_FALSE(CryptoManager::SalvageString(bytes, "8")) << "a wrong password gives no text at all";
    EXPECT_FALSE(CryptoManager::SalvageString(bytes.substr(0, 15), "7"));
}

}  // namespace
