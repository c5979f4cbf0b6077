/*
 * Signs a receipt for a purchase and reads it back, then checks that another key, a changed text
 * or a malformed one yields no contents.
 */
#include "standins/store/receipts.h"

#include <gtest/gtest.h>

#include "engine/values/strings.h"

namespace quendrix::standins {
namespace {

TEST(StoreReceipts, OnlyTheKeysOwnUntouchedSignatureIsRead) {
    const std::string receipt = SignReceipt("key", {"quendrix2_coinpack1", "SI000001-0000abcd"});
    const std::optional<ReceiptContents> read = ReadReceipt("key", receipt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->productId, "quendrix2_coinpack1");
    EXPECT_EQ(read->transactionId, "SI000001-0000abcd");

    EXPECT_FALSE(ReadReceipt("other key", receipt));
    EXPECT_FALSE(ReadReceipt("key", engine::ReplaceAll(receipt, "coinpack1", "coinpack4")));
    // The store's name counts too, not only the ids.
    EXPECT_FALSE(ReadReceipt("key", engine::ReplaceAll(receipt, "StandInStore", "OtherStore")));
    // Malformed text gives an empty result, not an exception; the last one is an object whose
    // product id is a number.
    for (const char* text : {"", "{}", "[]", "not json", R"({"ProductId":1})"}) {
        EXPECT_FALSE(ReadReceipt("key", text)) << text;
    }
    // An id with the separator in it could pass for another pair.
    EXPECT_FALSE(ReadReceipt("key", SignReceipt("key", {"a\nb", "c"})));
}

} // namespace
} // namespace quendrix::standins
