/*
 * Reads form fields for the request handlers and turns a missing or malformed one into a
 * `Refusal`. Lookup, number parsing, decryption and decompression each yield an optional, and
 * `Present` is the one place that unwraps it or refuses.
 */
#include "standins/server/call.h"

#include <fmt/format.h>

#include "engine/values/number_text.h"
#include "gm_client/wire/zan_gm_security.h"

namespace quendrix::standins {
namespace {

using gm_client::ZanGmSecurity;

template <class T>
T Present(std::optional<T> value, std::string_view field) {
    if (!value) {
        throw Refusal(fmt::format("The field {} is missing or malformed", field));
    }
    return std::move(*value);
}

std::optional<foundation::CompressedString> TryDecrypt(std::string_view sealedText, std::string_view key) {
    try {
        return ZanGmSecurity::DecryptToCompressed(sealedText, key);
    } catch (const std::logic_error&) {
        // Becomes an ordinary refusal in `Present`; exceptions of other kinds pass through.
        return std::nullopt;
    }
}

} // namespace

std::string Call::Text(std::string_view field) const {
    return Present(form.Find(field), field);
}

std::int64_t Call::Integer(std::string_view field) const {
    return Present(engine::ParseInteger<std::int64_t>(Text(field)), field);
}

std::string Call::Unsealed(std::string_view field) const {
    const foundation::CompressedString compressed = Present(TryDecrypt(Text(field), payloadKey), field);
    // Checked before decompression, so an oversized field is refused with 413 without being
    // expanded. A length of exactly 4 MiB still passes.
    if (std::cmp_greater(compressed.encodedLength, kMaxBytes)) {
        throw Refusal(fmt::format("The field {} is too large", field), Refusal::kTooLarge);
    }
    return Present(foundation::LZ4Utility::TryDecompress(compressed), field);
}

std::string Call::Seal(std::string_view text) const {
    return ZanGmSecurity::Encrypt(text, payloadKey);
}

} // namespace quendrix::standins
