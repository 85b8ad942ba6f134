#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Tessavo::ApplicationUtils {

/// AES-256-CBC with PKCS7 padding; key and IV come from a password through PBKDF2-HMAC-SHA1. Bytes travel in strings.
class CryptoManager {
public:
    /// Files written under one salt cannot be read under another.
    static inline std::string salt = "Opal Quirkbux";

    static Engine::Result<std::string> EncryptString(std::string_view text, std::string_view password);
    /// A wrong password now and then gives valid padding, so a result that is not UTF-8 is a failure too.
    static Engine::Result<std::string> DecryptString(std::string_view cipherTextBytes, std::string_view password);
    /// What can still be read of damaged cipher text: a changed byte garbles only its own block and one byte of the
    /// next, and a cut loses only the tail. The text may hold bytes that are not UTF-8. Fails when the password is
    /// not the text's own, which shows in a result that is mostly not text at all.
    static Engine::Result<std::string> SalvageString(std::string_view cipherTextBytes, std::string_view password);

    static Engine::Result<std::string> Encrypt(std::string_view clearData, std::string_view key, std::string_view iv);
    static Engine::Result<std::string> Decrypt(std::string_view cipherData, std::string_view key, std::string_view iv);
};

}  // namespace Tessavo::ApplicationUtils
