/*
 * Signs and checks receipts with an HMAC-SHA256 over the product id and the transaction id.
 * SignReceipt writes both ids and the signature as one JSON object. ReadReceipt parses such an
 * object, computes the signature again from the ids it finds there and returns them only when the
 * two match. Both must therefore be given the same key.
 */
#include "standins/store/receipts.h"

#include <array>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/json/json.h"

namespace quendrix::standins {
namespace {

using engine::Json;

constexpr std::string_view kStoreName = "StandInStore";

std::string Signature(std::string_view key, const ReceiptContents& contents) {
    // The separator cannot be part of an id, so two pairs of ids never sign alike.
    const std::string message = fmt::format("{}\n{}", contents.productId, contents.transactionId);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest.data(), &size);
    // Two lowercase digits for each byte, so the 32 bytes of SHA-256 become 64 characters.
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}

// Without the newline check, the ids "a\nb" and "c" would be signed as the same message as "a" and
// "b\nc".
bool IsId(std::string_view id) {
    return !id.empty() && id.find('\n') == std::string_view::npos;
}

} // namespace

const StoreSettings& StoreSettings::Current() {
    return *engine::Assets::Load<StoreSettings>(kAssetName);
}

void StoreSettings::Describe(engine::Fields& fields) {
    fields.Required("receiptKey", receiptKey);
    if (receiptKey.empty()) {
        fields.Fail("receiptKey must not be empty");
    }
}

std::string SignReceipt(std::string_view key, const ReceiptContents& contents) {
    return Json(Json::Object{{"Store", kStoreName},
                             {"ProductId", contents.productId},
                             {"TransactionId", contents.transactionId},
                             {"Signature", Signature(key, contents)}})
        .ToString();
}

std::optional<ReceiptContents> ReadReceipt(std::string_view key, std::string_view receipt) {
    const std::optional<Json> parsed = Json::TryParse(receipt);
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    // A member that is missing or not a string becomes an empty text, which the checks below
    // refuse.
    const auto text = [&](std::string_view name) {
        const Json* member = parsed->Find(name);
        return member != nullptr && member->IsString() ? member->AsString() : std::string();
    };
    ReceiptContents contents{text("ProductId"), text("TransactionId")};
    const std::string expected = Signature(key, contents);
    const std::string signature = text("Signature");
    // The sizes must be compared first, because CRYPTO_memcmp reads expected.size() bytes from
    // both texts.
    if (text("Store") != kStoreName || !IsId(contents.productId) || !IsId(contents.transactionId) ||
        signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    return contents;
}

} // namespace quendrix::standins
