#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendrix::engine {
class Fields;
}

namespace quendrix::standins {

/// The key with which the stand-in store signs its receipts and the stand-in server checks them, read from the asset
/// "config/store". It is good for the stand-ins alone.
struct StoreSettings {
    static constexpr const char* kAssetName = "config/store";

    static const StoreSettings& Current();

    void Describe(engine::Fields& fields);

    std::string receiptKey;
};

/// What a genuine receipt of the stand-in store says.
struct ReceiptContents {
    std::string productId;
    std::string transactionId;
};

/// A receipt of the stand-in store: JSON that names the product and the transaction, signed with the key.
std::string SignReceipt(std::string_view key, const ReceiptContents& contents);
/// None for a text that the key did not sign, whatever else it holds.
std::optional<ReceiptContents> ReadReceipt(std::string_view key, std::string_view receipt);

} // namespace quendrix::standins
