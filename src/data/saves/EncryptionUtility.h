#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorn {

enum class EncryptType { None, File };

/// The save files' cipher: AES-256 in ECB mode with PKCS7 padding. Every failure gives nothing.
namespace EncryptionUtility {

/// The cipher needs no preparing.
inline void Initialize() {}

/// `File` uses the configured save key; `None` leaves the bytes as they are.
std::optional<std::string> EncryptData(std::string_view bytes, EncryptType type);
std::optional<std::string> DecryptData(std::string_view bytes, EncryptType type);

/// The key is 32 bytes.
std::optional<std::string> Encrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> Decrypt(std::string_view bytes, std::string_view key);

}  // namespace EncryptionUtility

}  // namespace Vorn
