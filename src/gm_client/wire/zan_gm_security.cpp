/*
 * Seals text for the wire and opens it again. Encrypt compresses, puts the length and a '#' in
 * front, encrypts with AES-128 in CBC mode, encodes as Base64 and prepends the IV; Decrypt undoes
 * these steps in reverse. Both go through RunAes, with a 16-byte key that MakeKey joins from two
 * halves.
 */
#include "gm_client/wire/zan_gm_security.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/values/encoding.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::gm_client {
namespace {

/// Of the key, the IV and a block alike.
constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeyHalf = kBlockSize / 2;

// The values are what EVP_CipherInit_ex expects for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL reads 16 bytes of key and of IV without knowing their lengths. The key is checked here;
// the IV must come with 16 bytes from the caller.
std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kBlockSize) {
        throw std::invalid_argument("The payload key must have 16 bytes.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block more is enough: 20 bytes encrypt to 32, in a buffer
    // of 36.
    std::string output(input.size() + kBlockSize, '\0');
    unsigned char* const out = WritableBytes(output);
    int body = 0;
    int tail = 0;
    // The calls depend on each other in this order, and the first that fails ends the chain. The
    // last one writes behind the `body` bytes already there.
    if (!cipher ||
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), out + body, &tail) != 1) {
        // Left queued, it would be taken for an error of this thread's next TLS call.
        ERR_clear_error();
        throw std::invalid_argument("The text does not open with this key.");
    }
    // Cuts off the unused room.
    output.resize(body + tail);
    return output;
}

foundation::CompressedString SplitDataLengthAndData(std::string_view innerText) {
    std::vector<std::string> pieces = engine::Split(innerText, '#');
    const std::optional<int> length = engine::ParseInteger(pieces.front());
    // "12#abc" gives the length 12 and the text "abc". Text without a '#' is a single piece and is
    // refused before the second is touched. The compressed text must not contain a '#' itself, as
    // only the piece up to the next one is kept.
    if (!length || pieces.size() < 2) {
        throw std::invalid_argument("The opened text does not begin with its length.");
    }
    return {std::move(pieces[1]), *length};
}

} // namespace

bool ZanGmSecurity::IsKeyHalf(std::string_view text) {
    // The parameter is unsigned because a signed char would be below 0x80 whatever its byte.
    return text.size() == kKeyHalf && std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

std::string ZanGmSecurity::MakeKey(std::string_view prefix, std::string_view token) {
    // Only the first eight characters of the token count. A shorter token gives a shorter suffix,
    // which the check below refuses.
    const std::string_view suffix = token.substr(0, kKeyHalf);
    if (!IsKeyHalf(prefix) || !IsKeyHalf(suffix)) {
        throw std::invalid_argument("Each half of the payload key must be eight ASCII characters.");
    }
    return std::string(prefix).append(suffix);
}

std::string ZanGmSecurity::Encrypt(std::string_view plainText, std::string_view key) {
    const foundation::CompressedString compressed = foundation::LZ4Utility::CompressString(plainText);
    // The length travels along because DecompressString needs it.
    const std::string innerText = fmt::format("{}#{}", compressed.encodedLength, compressed.text);
    // A fresh IV for every call makes equal texts look different once sealed.
    const std::string iv = GenerateRandomBase64String();
    return iv + engine::EncodeBase64(RunAes(Direction::Encrypt, innerText, key, iv));
}

std::string ZanGmSecurity::Decrypt(std::string_view sealedText, std::string_view key) {
    const foundation::CompressedString compressed = DecryptToCompressed(sealedText, key);
    return foundation::LZ4Utility::DecompressString(compressed.text, compressed.encodedLength);
}

foundation::CompressedString ZanGmSecurity::DecryptToCompressed(std::string_view sealedText, std::string_view key) {
    // The first 16 characters are the IV, so anything shorter cannot be split.
    if (sealedText.size() < kBlockSize) {
        throw std::out_of_range("The sealed text is too short.");
    }
    const std::optional<std::string> cipherBytes = engine::DecodeBase64(sealedText.substr(kBlockSize));
    if (!cipherBytes) {
        throw std::invalid_argument("The sealed text is not valid Base64.");
    }
    return SplitDataLengthAndData(RunAes(Direction::Decrypt, *cipherBytes, key, sealedText.substr(0, kBlockSize)));
}

std::string ZanGmSecurity::GenerateRandomBase64String() {
    // 12 bytes become exactly 16 Base64 characters without padding. Those characters, not the
    // bytes behind them, serve as the IV.
    std::string bytes(kBlockSize / 4 * 3, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The system has no random bytes to give.");
    }
    return engine::EncodeBase64(bytes);
}

} // namespace quendrix::gm_client
