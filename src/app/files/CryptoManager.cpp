/*
 * Enciphers and deciphers strings with AES-256 in CBC mode through OpenSSL. The password calls
 * first derive a key and IV, the others take both raw, and all of them end in one shared cipher
 * routine. Ordinary deciphering fails on bad padding or on output that is not UTF-8, while
 * salvaging switches the padding check off and judges the password by how much of the output reads
 * as plain text.
 */
#include "app/files/CryptoManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "app/values/Extension.h"

namespace Tessavo::ApplicationUtils {
namespace {

constexpr size_t KEY_BYTES = 32;
constexpr size_t BLOCK_BYTES = 16;
// Part of the stored format: another count derives another key and IV from the same password, and
// existing files no longer open.
constexpr int ITERATIONS = 1000;

// The values are passed straight to OpenSSL, where 0 deciphers and 1 enciphers.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

enum class Padding { Pkcs7, None };

Engine::Result<std::string> Cipher(Direction direction, std::string_view data, std::string_view key,
                                   std::string_view iv, Padding padding = Padding::Pkcs7) {
    // OpenSSL reads 32 and 16 bytes through bare pointers, so a shorter string would be read past
    // its end.
    if (key.size() != KEY_BYTES || iv.size() != BLOCK_BYTES) return Engine::Failure{"The key or IV has a wrong size"};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 20 bytes of text become 32 and 32 become 48; the extra block
    // leaves room for that.
    std::string result(data.size() + BLOCK_BYTES, '\0');
    auto* output = reinterpret_cast<unsigned char*>(result.data());
    int bodyBytes = 0;
    int tailBytes = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), int(direction)) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) ||
        !EVP_CipherUpdate(context.get(), output, &bodyBytes, Bytes(data), int(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), output + bodyBytes, &tailBytes)) {
        return Engine::Failure{"The data is damaged or the password is wrong"};
    }
    result.resize(size_t(bodyBytes + tailBytes));
    return result;
}

Engine::Result<std::string> CipherWithPassword(Direction direction, std::string_view data, std::string_view password,
                                               Padding padding = Padding::Pkcs7) {
    // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV.
    std::string derived(KEY_BYTES + BLOCK_BYTES, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), Bytes(CryptoManager::salt),
                                int(CryptoManager::salt.size()), ITERATIONS, int(derived.size()),
                                reinterpret_cast<unsigned char*>(derived.data()))) {
        return Engine::Failure{"Cannot derive a key"};
    }
    return Cipher(direction, data, derived.substr(0, KEY_BYTES), derived.substr(KEY_BYTES), padding);
}

/// Whether a block is all printable ASCII, which sixteen random bytes are about once in ten million.
bool IsPlainText(std::string_view block) {
    return std::ranges::all_of(block,
                               [](unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t'; });
}

}  // namespace

Engine::Result<std::string> CryptoManager::EncryptString(std::string_view text, std::string_view password) {
    return CipherWithPassword(Direction::Encrypt, text, password);
}

Engine::Result<std::string> CryptoManager::DecryptString(std::string_view cipherTextBytes, std::string_view password) {
    auto text = CipherWithPassword(Direction::Decrypt, cipherTextBytes, password);
    // A wrong password still yields valid padding about once in 256 tries, and this check turns
    // down most of those.
    if (text && !Extension::IsUtf8(*text)) return Engine::Failure{"The deciphered data is not text"};
    return text;
}

// In CBC a damaged block garbles itself and the matching bits of the next one, so later blocks
// still decipher.
Engine::Result<std::string> CryptoManager::SalvageString(std::string_view cipherTextBytes, std::string_view password) {
    const size_t wholeBlocks = cipherTextBytes.size() / BLOCK_BYTES;
    // Without padding a partial block would fail the whole call, so 50 bytes are cut to 48.
    auto text = CipherWithPassword(Direction::Decrypt, cipherTextBytes.substr(0, wholeBlocks * BLOCK_BYTES), password,
                                   Padding::None);
    if (!text) return text;
    size_t plainBlocks = 0;
    for (size_t block = 0; block < wholeBlocks; ++block) {
        plainBlocks += IsPlainText(std::string_view(*text).substr(block * BLOCK_BYTES, BLOCK_BYTES));
    }
    // The padding of the last block, even in damaged text, is no part of the text.
    if (const size_t pad = text->empty() ? 0 : (unsigned char)text->back();
        wholeBlocks * BLOCK_BYTES == cipherTextBytes.size() && pad >= 1 && pad <= BLOCK_BYTES &&
        std::all_of(text->end() - pad, text->end(), [&](unsigned char c) { return c == pad; })) {
        // A 20-byte text deciphers to 32 bytes, the last 12 each holding 12, and is cut back to
        // 20.
        text->resize(text->size() - pad);
        ++plainBlocks;  // The last block, which padding keeps from being all text.
    }
    // At least half the blocks must read as text: 3 of 5, or 2 of 4. Empty input fails too, having
    // none.
    if (plainBlocks == 0 || plainBlocks * 2 < wholeBlocks) return Engine::Failure{"The password is not this data's"};
    return text;
}

// With a raw key nothing is derived and no UTF-8 check follows, so binary data passes too.
Engine::Result<std::string> CryptoManager::Encrypt(std::string_view clearData, std::string_view key,
                                                   std::string_view iv) {
    return Cipher(Direction::Encrypt, clearData, key, iv);
}

Engine::Result<std::string> CryptoManager::Decrypt(std::string_view cipherData, std::string_view key,
                                                   std::string_view iv) {
    return Cipher(Direction::Decrypt, cipherData, key, iv);
}

}  // namespace Tessavo::ApplicationUtils
