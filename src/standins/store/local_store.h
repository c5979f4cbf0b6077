#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/store.h"
#include "standins/stand_in.h"

namespace quendrix::engine {
class Fields;
}

namespace quendrix::standins {

class ChoiceDialog;

/// The platform's store, played on this machine. It asks the player to buy or cancel and says that no money is
/// charged; its prices come from the asset "standins/store_products". What it has sold, and which purchases the game
/// has not yet confirmed, are kept in the data directory apart from the game's saves, as a real store keeps them on
/// its own side. An unconfirmed purchase is delivered again at every initialisation until it is confirmed.
class LocalStore final : public StandIn<LocalStore, services::Store> {
public:
    static constexpr std::string_view kFileName = "store.json";

    struct Product {
        void Describe(engine::Fields& fields);

        /// A decimal number.
        std::string price;
        /// A term.
        std::string title;
    };
    struct Catalogue {
        static constexpr const char* kAssetName = "standins/store_products";

        void Describe(engine::Fields& fields);

        /// An ISO code, for every price.
        std::string currency;
        std::map<std::string, Product> products;
    };

    /// Without a directory its records last as long as it does.
    explicit LocalStore(const std::filesystem::path& directory);

    void Initialize(engine::Ref<services::StoreListener> listener,
                    std::vector<services::ProductDefinition> products) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const services::StoreProduct& purchase) override;
    void RestoreTransactions(std::function<void(bool succeeded)> finished) override;

    // For tests

    /// The next initialisation fails so.
    void FailInitialization(services::InitializationFailureReason reason) { _initializationFailure = reason; }
    /// The next purchase is refused so, without a question.
    void FailNextPurchase(services::PurchaseFailureReason reason) { _nextFailure = reason; }
    /// The next purchase carries a receipt that the store did not sign.
    void ForgeNextReceipt() { _forgeNext = true; }
    /// The next confirmation is lost, as when the game is killed just before it is sent.
    void DropNextConfirmation() { _dropNextConfirmation = true; }
    /// Runs when the next confirmation arrives, before the store takes note of it: the moment at which a kill would
    /// leave the store sure and the game with what it had kept by then.
    void BeforeNextConfirmation(std::function<void()> action) { _beforeNextConfirmation = std::move(action); }
    /// The purchases that wait for the game's confirmation, oldest first.
    std::vector<services::StoreProduct> Unconfirmed() const;
    /// Every purchase the store has sold, confirmed or not.
    std::size_t SoldCount() const { return _records.size(); }
    /// The question on show, if any.
    ChoiceDialog* Question() const { return _question.Get(); }

private:
    struct Record {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        bool confirmed = false;
    };

    void Load();
    /// Writes the records to a new file that then takes the old one's place, so that a crash leaves one or the other.
    void Save() const;
    services::StoreProduct ToStoreProduct(const std::string& productId) const;
    services::StoreProduct ToPurchase(const Record& record) const;
    void Sell(const std::string& productId);
    void Deliver(const Record& record);
    std::string NewTransactionId();

    std::filesystem::path _file;
    std::shared_ptr<const Catalogue> _catalogue;
    engine::Ref<services::StoreListener> _listener;
    /// What the game sells, as it last said.
    std::map<std::string, services::ProductKind> _kinds;
    std::vector<Record> _records;
    std::uint64_t _transactionCount = 0;
    engine::Ref<ChoiceDialog> _question;
    std::optional<services::InitializationFailureReason> _initializationFailure;
    std::optional<services::PurchaseFailureReason> _nextFailure;
    bool _forgeNext = false;
    bool _dropNextConfirmation = false;
    std::function<void()> _beforeNextConfirmation;
};

} // namespace quendrix::standins
