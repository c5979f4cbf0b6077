#pragma once

#include <string>
#include <string_view>

#include "foundation/text/lz4_utility.h"

namespace quendrix::gm_client {

/// Seals the private payloads. A sealed text is 16 characters that serve as the IV, then the Base64 of the AES-128-CBC
/// encryption of "<byte count>#<Base64 of an LZ4 block>". It hides the text, but does not prove who wrote it.
///
/// Everything throws std::invalid_argument for an unusable key or a text that does not open.
class ZanGmSecurity {
public:
    /// Exactly eight ASCII characters.
    static bool IsKeyHalf(std::string_view text);

    /// The prefix and the first eight characters of the token, all ASCII.
    static std::string MakeKey(std::string_view prefix, std::string_view token);

    static std::string Encrypt(std::string_view plainText, std::string_view key);
    /// Throws std::out_of_range for a text too short to hold an IV.
    static std::string Decrypt(std::string_view sealedText, std::string_view key);
    /// All of `Decrypt` but the decompression. It logs nothing, so any thread may call it.
    static foundation::CompressedString DecryptToCompressed(std::string_view sealedText, std::string_view key);

    /// Twelve bytes from the system's secure source, as 16 characters.
    static std::string GenerateRandomBase64String();
};

} // namespace quendrix::gm_client
