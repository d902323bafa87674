/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL. Both directions share one routine
 * that differs only in a flag, and the calls that take a type either add the configured key or
 * hand back a copy.
 */
#include "data/saves/EncryptionUtility.h"

#include <memory>
#include <utility>

#include <openssl/evp.h>

#include "platform/Config.h"

namespace Vorn::EncryptionUtility {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::optional<std::string> Transform(std::string_view bytes, std::string_view key, Direction direction) {
    // OpenSSL takes lengths as int, so the output size, one block above the input, has to fit one.
    if (key.size() != KeySize || !std::in_range<int>(bytes.size() + BlockSize)) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = context.get();

    // Padding adds 1 to 16 bytes, so 16 bytes encrypt to 32 and the spare block is needed.
    std::string result(bytes.size() + BlockSize, '\0');
    auto* output = reinterpret_cast<unsigned char*>(result.data());
    int body = 0, tail = 0;
    // The steps must run in this order, and the first failure stops the chain. ECB takes no IV,
    // hence the null. When decrypting, the final step checks the padding, so a cut-off file or,
    // nearly always, a wrong key fails there.
    const bool done =
        cipher &&
        EVP_CipherInit_ex(cipher, EVP_aes_256_ecb(), nullptr, Unsigned(key), nullptr, static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher, output, &body, Unsigned(bytes), static_cast<int>(bytes.size())) &&
        EVP_CipherFinal_ex(cipher, output + body, &tail);
    if (!done) return std::nullopt;
    // Cuts the unused room off; after decryption the padding is gone too.
    result.resize(body + tail);
    return result;
}

const std::string& AesFileKey() { return Config::Instance().Text("saves.key"); }

}  // namespace

std::optional<std::string> EncryptData(std::string_view bytes, EncryptType type) {
    return type == EncryptType::File ? Encrypt(bytes, AesFileKey()) : std::string(bytes);
}

std::optional<std::string> DecryptData(std::string_view bytes, EncryptType type) {
    return type == EncryptType::File ? Decrypt(bytes, AesFileKey()) : std::string(bytes);
}

std::optional<std::string> Encrypt(std::string_view bytes, std::string_view key) {
    return Transform(bytes, key, Direction::Encrypt);
}

std::optional<std::string> Decrypt(std::string_view bytes, std::string_view key) {
    return Transform(bytes, key, Direction::Decrypt);
}

}  // namespace Vorn::EncryptionUtility
