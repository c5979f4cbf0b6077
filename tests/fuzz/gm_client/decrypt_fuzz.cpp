/*
 * Tries decryption with damaged and with well-sealed input. Each input is opened as it stands,
 * then sealed as the inner text, then sealed again with a part of it in Base64, so that the later
 * stages of unpacking are reached as well. A logic error is an accepted outcome; other exceptions
 * escape and end the run. The last step checks that encryption followed by decryption returns the
 * same text.
 */
#include <cstdlib>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/application.h"
#include "engine/values/encoding.h"
#include "engine/values/strings.h"
#include "gm_client/wire/zan_gm_security.h"

namespace {

using namespace quendrix;
using gm_client::ZanGmSecurity;

// Both are 16 characters long, the key and block size of AES-128.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "ABCDEFGHIJKLMNOP";

/// Chance would hardly ever get past the cipher, so this seals any bytes as the inner text.
std::string SealInnerText(const std::string& inner) {
    const auto bytes = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
    // CBC padding adds 1 to 16 bytes, so 16 extra always suffice: 20 bytes of input become 32,
    // within the 36 reserved.
    std::string sealed(inner.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(cipher, EVP_aes_128_cbc(), bytes(kKey), bytes(kIv));
    EVP_EncryptUpdate(cipher, out, &body, bytes(inner.data()), static_cast<int>(inner.size()));
    EVP_EncryptFinal(cipher, out + body, &tail);
    EVP_CIPHER_CTX_free(cipher);
    sealed.resize(body + tail);
    // The initialisation vector leads as plain text, and just the cipher text after it is Base64.
    return kIv + engine::EncodeBase64(sealed);
}

void Open(const std::string& sealed) {
    // Both std::invalid_argument and std::out_of_range derive from logic_error, so one handler
    // covers them.
    try {
        ZanGmSecurity::Decrypt(sealed, kKey);
        foundation::LZ4Utility::TryDecompress(ZanGmSecurity::DecryptToCompressed(sealed, kKey));
    } catch (const std::logic_error&) {
        // How a damaged text is meant to end.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Application application(std::make_shared<engine::VirtualClock>(), 0);
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Splits after the first '#': "12#xyz" gives 3, so "12#" stays plain and "xyz" is encoded.
    // Without a '#', npos + 1 wraps to 0 and the whole input is encoded.
    const std::size_t block = input.find('#') + 1;

    Open(input);
    Open(SealInnerText(input));
    Open(SealInnerText(input.substr(0, block) + engine::EncodeBase64(input.substr(block))));

    const std::string text = engine::EncodeUtf8(engine::DecodeUtf8(input));
    if (ZanGmSecurity::Decrypt(ZanGmSecurity::Encrypt(text, kKey), kKey) != text) {
        std::abort();
    }
    return 0;
}
