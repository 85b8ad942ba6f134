#pragma once

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Platform {
class KeyValueStore;
}

namespace Tessavo::ApplicationUtils {

/// The app's folders, and its protected text files. Main thread.
class AppFilesManager {
public:
    static constexpr const char* DATA_FOLDER_NAME = "network";

    /// The folder of saved data.
    static const std::string& RootPath() { return rootPath; }
    static void SetRootPath(std::string path) { rootPath = std::move(path); }
    /// The folder of everything that ships with the app.
    static const std::string& AssetsPath() { return assetsPath; }
    static void SetAssetsPath(std::string path) { assetsPath = std::move(path); }
    /// Where the passwords are kept: the data folder's, or one in memory alone while none is open.
    static void UseSecureStore(std::shared_ptr<Platform::KeyValueStore> store);

    static std::string DataPath() { return rootPath + '/' + DATA_FOLDER_NAME; }
    static std::string DataPathForFile(const std::string& fileName) { return DataPath() + '/' + fileName; }
    static std::string GetPathForExternalFile(const std::string& relativePath);
    static std::string StreamingBundleDataPath() { return assetsPath + "/Bundles"; }

    /// Whatever fails or dies on the way, a later read gives the old text or the new. A failure is also logged.
    static Engine::Result<> WriteTextIntoFileWithProtection(std::string_view text, const std::string& filePath);

    /// A text made ready for its protected file: enciphered, with the password that opens it; in development mode,
    /// plain, with none.
    struct Protected {
        std::string bytes;
        std::string password;
    };
    /// The cipher's work, which a large text may want off the main thread. Any thread.
    static Engine::Result<Protected> Protect(std::string_view text);
    /// As `WriteTextIntoFileWithProtection`, for a text made ready beforehand.
    static Engine::Result<> WriteProtected(const Protected& text, const std::string& filePath);
    /// The text. A missing file fails with the code ENOENT; one that is there, whole, but that does not give its text
    /// with the code `DAMAGED`; any other code says that it could not be read, and nothing of what it holds.
    static Engine::Result<std::string> ReadTextFromFileWithProtection(const std::string& filePath);
    /// Its password is lost, or its bytes do not decipher, or it is no regular file.
    static constexpr int DAMAGED = EBADMSG;
    /// The key store was damaged at this start, and its password with it: the file is left as it is.
    static constexpr int KEY_DAMAGED = ENOKEY;

    struct SalvagedText {
        std::string text;
        /// False when only parts of it could be deciphered; the rest holds what the damage left, UTF-8 or not.
        bool isWhole = true;
    };
    /// As `ReadTextFromFileWithProtection`, but with what can be deciphered of damaged bytes.
    static Engine::Result<SalvagedText> SalvageTextFromFileWithProtection(const std::string& filePath);

    /// Copies a file, with its passwords, to a name that no later write or call will use. A protected file whose
    /// password is lost is not copied, since nothing could open the copy; nor is what stands in a file's place and
    /// is no file.
    static Engine::Result<> KeepAside(const std::string& filePath);

private:
    static Engine::Result<SalvagedText> Read(const std::string& filePath, bool isSalvaged);

    static inline std::string rootPath;
    static inline std::string assetsPath;
};

}  // namespace Tessavo::ApplicationUtils
