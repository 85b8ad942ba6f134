#include "app/files/AppFilesManager.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "app/debug/AppDebugModes.h"
#include "app/files/CryptoManager.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "app/values/Extension.h"
#include "platform/storage/KeyValueStore.h"

namespace Tessavo::ApplicationUtils {
namespace {

using Engine::Failure;
using Engine::Log;
namespace Files = Platform::Files;

constexpr DebugTopic LOG{AppDebugModes::COMMON};

std::shared_ptr<Platform::KeyValueStore> secureStore = std::make_shared<Platform::KeyValueStore>();
/// The profile, with the meshes of a thousand slimes or so, is the largest.
constexpr size_t PROTECTED_TEXT_LIMIT = 128 * Files::MiB;

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename();
}

std::string PasswordKey(const std::string& path) {
    return "cryptodata:" + FileName(path);
}

/// Holds the password of the file on disk while a write is under way.
std::string EarlierPasswordKey(const std::string& path) {
    return "cryptodata-earlier:" + FileName(path);
}

/// The decimal text of the 32-bit FNV-1a hash.
std::string PasswordFor(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return std::to_string(int32_t(hash));
}

/// A password that a hand or another program stored as a number is still that number's text.
std::string PasswordIn(const Platform::KeyValueStore& store, const std::string& key) {
    if (auto text = store.Get<std::string>(key)) return std::move(*text);
    if (const auto number = store.Get<int>(key)) return std::to_string(*number);
    return "";
}

/// Damage may change a password, or the name it is stored under, without breaking the key store's form, and then the
/// password that opens the file is the one that the store's second copy held. It takes the damaged one's place.
std::optional<std::string> OpenWithSecondCopysPassword(const std::string& path, const std::string& bytes) {
    for (const std::string& key : {PasswordKey(path), EarlierPasswordKey(path)}) {
        const auto held = secureStore->SecondCopyValue(key);
        const auto* text = held ? std::get_if<std::string>(&*held) : nullptr;
        const auto* number = held ? std::get_if<int>(&*held) : nullptr;  // As `PasswordIn` reads one.
        const std::string password = text ? *text : number ? std::to_string(*number) : "";
        if (password.empty()) continue;
        auto opened = CryptoManager::DecryptString(bytes, password);
        if (!opened) continue;
        Log::Error("The password of {} in the key store was damaged; the one in its second copy opens it",
                   FileName(path));
        secureStore->Set(PasswordKey(path), password);
        if (const auto saved = secureStore->Save(); !saved) Log::Error("{}", saved.Error());
        return std::move(*opened);
    }
    return std::nullopt;
}

/// Likeliest first. Earlier versions of the app kept the password in the preferences.
std::vector<std::string> StoredPasswords(const std::string& path) {
    std::vector<std::string> passwords = {PasswordIn(*secureStore, PasswordKey(path)),
                                          PasswordIn(*secureStore, EarlierPasswordKey(path)),
                                          PasswordIn(*AppPlayerPrefs::Store(), PasswordKey(path))};
    std::erase(passwords, "");
    return passwords;
}

/// After a write that was cut short there are two candidates, and only the file can tell which is its own.
Engine::Result<std::string> PasswordOfFileOnDisk(const std::string& path) {
    const auto passwords = StoredPasswords(path);
    if (passwords.empty() || !Files::Exists(path)) return std::string();
    if (passwords.size() > 1) {
        const auto bytes = Files::Read(path, PROTECTED_TEXT_LIMIT);
        if (!bytes && bytes.Code() == EFBIG) return passwords.front();  // No text of the app's, so no password is its.
        if (!bytes) return bytes.AsFailure();
        for (const std::string& password : passwords) {
            if (CryptoManager::DecryptString(*bytes, password)) return password;
        }
    }
    return passwords.front();
}

Engine::Result<> WriteEnciphered(const AppFilesManager::Protected& text, const std::string& path) {
    LOG("Encrypting file - {}", FileName(path));
    const auto earlierPassword = PasswordOfFileOnDisk(path);
    if (!earlierPassword) return earlierPassword.AsFailure();

    Platform::KeyValueStore& store = *secureStore;
    if (!earlierPassword->empty() && *earlierPassword != text.password)
        store.Set(EarlierPasswordKey(path), *earlierPassword);
    store.Set(PasswordKey(path), text.password);
    if (auto saved = store.Save(); !saved) return saved;
    if (auto replaced = Files::Replace(path, text.bytes); !replaced) return replaced;
    store.Delete(EarlierPasswordKey(path));
    if (const auto saved = store.Save(); !saved) Log::Error("{}", saved.Error());  // The text itself is safe.
    return {};
}

}  // namespace

void AppFilesManager::UseSecureStore(std::shared_ptr<Platform::KeyValueStore> store) {
    secureStore = std::move(store);
}

std::string AppFilesManager::GetPathForExternalFile(const std::string& relativePath) {
    return std::filesystem::path(DataPath()) / relativePath;
}

Engine::Result<AppFilesManager::Protected> AppFilesManager::Protect(std::string_view text) {
    if (AppConstants::DevelopmentMode()) return Protected{std::string(text)};
    if (!Extension::IsUtf8(text)) return Failure{"Only UTF-8 text can be kept in a protected file"};
    std::string password = PasswordFor(text);
    auto bytes = CryptoManager::EncryptString(text, password);
    if (!bytes) return Failure{bytes.Error()};
    return Protected{std::move(*bytes), std::move(password)};
}

Engine::Result<> AppFilesManager::WriteTextIntoFileWithProtection(std::string_view text, const std::string& filePath) {
    const auto prepared = Protect(text);
    if (!prepared) {
        Log::Error("{}: {}", filePath, prepared.Error());
        return prepared.AsFailure();
    }
    return WriteProtected(*prepared, filePath);
}

Engine::Result<> AppFilesManager::WriteProtected(const Protected& text, const std::string& filePath) {
    auto written = text.password.empty() ? Files::Replace(filePath, text.bytes) : WriteEnciphered(text, filePath);
    if (!written) Log::Error("{}", written.Error());
    return written;
}

Engine::Result<std::string> AppFilesManager::ReadTextFromFileWithProtection(const std::string& filePath) {
    auto read = Read(filePath, false);
    if (!read) return read.AsFailure();
    return std::move(read->text);
}

Engine::Result<AppFilesManager::SalvagedText> AppFilesManager::SalvageTextFromFileWithProtection(
    const std::string& filePath) {
    return Read(filePath, true);
}

Engine::Result<AppFilesManager::SalvagedText> AppFilesManager::Read(const std::string& filePath, bool isSalvaged) {
    auto bytes = Files::Read(filePath, PROTECTED_TEXT_LIMIT);
    if (!bytes && bytes.Code() == Files::NOT_REGULAR) return Failure{bytes.Error(), DAMAGED};
    if (!bytes) return bytes.AsFailure();
    if (AppConstants::DevelopmentMode()) return SalvagedText{std::move(*bytes)};

    LOG("Descrypting file - {}", FileName(filePath));
    const auto passwords = StoredPasswords(filePath);
    // Damage to the key store at this start may have taken the password, or changed it; the file itself is sound.
    const auto lostWithTheKeys = [&]() -> std::optional<Failure> {
        for (const auto& store : {secureStore, AppPlayerPrefs::Store()}) {
            if (store->IsUnreadable()) return Failure{filePath + " cannot be opened, since its password is unreadable"};
        }
        if (secureStore->HasLostValuesAtThisStart()) {
            return Failure{filePath + " cannot be opened, since its password was lost with damage to the key store",
                           KEY_DAMAGED};
        }
        return std::nullopt;
    };
    if (passwords.empty()) {
        if (auto text = OpenWithSecondCopysPassword(filePath, *bytes)) return SalvagedText{std::move(*text)};
        if (auto failure = lostWithTheKeys()) return *failure;
        Log::Warning("Hash for file not found. File has been skipped - {}", FileName(filePath));
        return Failure{"There is no password for " + filePath, DAMAGED};
    }
    for (const std::string& password : passwords) {
        if (auto text = CryptoManager::DecryptString(*bytes, password)) return SalvagedText{std::move(*text)};
    }
    if (auto text = OpenWithSecondCopysPassword(filePath, *bytes)) return SalvagedText{std::move(*text)};
    if (auto failure = lostWithTheKeys()) return *failure;
    for (const std::string& password : isSalvaged ? passwords : std::vector<std::string>()) {
        if (auto text = CryptoManager::SalvageString(*bytes, password)) {
            return SalvagedText{std::move(*text), false};
        }
    }
    return Failure{"Cannot decipher " + filePath, DAMAGED};
}

Engine::Result<> AppFilesManager::KeepAside(const std::string& filePath) {
    const auto bytes = Files::Read(filePath, PROTECTED_TEXT_LIMIT);
    if (!bytes && bytes.Code() == Files::NOT_REGULAR) return {};
    if (!bytes) return bytes.AsFailure();
    const std::string aside = Files::UnusedName(filePath, "damaged");
    // The password first, so that no copy is ever without it.
    const auto passwords = StoredPasswords(filePath);
    if (passwords.empty() && !AppConstants::DevelopmentMode()) {
        Log::Warning("{} is not kept aside, since no password is left that would open it", FileName(filePath));
        return {};
    }
    if (!passwords.empty()) secureStore->Set(PasswordKey(aside), passwords[0]);
    if (passwords.size() > 1) secureStore->Set(EarlierPasswordKey(aside), passwords[1]);
    if (auto saved = secureStore->Save(); !saved) return saved;
    return Files::Replace(aside, *bytes);
}

}  // namespace Tessavo::ApplicationUtils
