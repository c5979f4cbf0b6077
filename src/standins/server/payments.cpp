#include "gm_client/wire/zan_gm_helper.h"
#include "standins/server/features.h"
#include "standins/server/stand_in_server.h"
#include "standins/store/receipts.h"

namespace quendrix::standins {
namespace {

using engine::Json;

/// A verdict, unlike a refusal of the request: the client finishes a purchase that the server rejects.
constexpr int kReceiptRejected = 4001;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS payments (
        transaction_id TEXT PRIMARY KEY,
        player_id INTEGER NOT NULL,
        product_id TEXT NOT NULL,
        times_validated INTEGER NOT NULL DEFAULT 0);
)";

} // namespace

void AddPayments(StandInServer& server, std::string receiptKey) {
    server.Database().ExecuteScript(kSchema);
    server.OnTracker("/payment", [key = std::move(receiptKey)](Call& call) {
        call.Integer("isSubscription");
        call.Integer("userInitiated");
        const std::optional<ReceiptContents> receipt = ReadReceipt(key, call.Text("receipt"));
        if (!receipt) {
            return Json::Object{{gm_client::kReturnCodeKey, kReceiptRejected},
                                {"error", "The receipt is not the store's"}};
        }
        // A purchase that the game has not confirmed is validated again, and accepted again.
        call.database.Execute("INSERT OR IGNORE INTO payments (transaction_id, player_id, product_id) VALUES (?, ?, ?)",
                              {receipt->transactionId, call.playerId, receipt->productId});
        call.database.Execute("UPDATE payments SET times_validated = times_validated + 1 WHERE transaction_id = ?",
                              {receipt->transactionId});
        return Json::Object();
    });
}

} // namespace quendrix::standins
