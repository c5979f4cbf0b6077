#include "standins/store/local_store.h"

#include <fstream>
#include <random>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/scene/template.h"
#include "engine/storage/private_files.h"
#include "engine/text/localization.h"
#include "standins/dialogs/choice_dialog.h"
#include "standins/store/receipts.h"

namespace quendrix::standins {
namespace {

using engine::Json;
using engine::Localization;
using services::ProductKind;

} // namespace

void LocalStore::Product::Describe(engine::Fields& fields) {
    fields.Required("price", price);
    fields.Required("title", title);
    if (!engine::Decimal::Parse(price)) {
        fields.Fail("price must be a decimal number");
    }
}

void LocalStore::Catalogue::Describe(engine::Fields& fields) {
    fields.Required("currency", currency);
    fields.Required("products", products);
}

LocalStore::LocalStore(const std::filesystem::path& directory)
    : _file(directory.empty() ? directory : directory / kFileName),
      _catalogue(engine::Assets::Load<Catalogue>(Catalogue::kAssetName)) {
    Load();
}

void LocalStore::Load() {
    if (_file.empty() || !std::filesystem::exists(_file)) {
        return;
    }
    engine::KeepPrivate(_file);
    std::ifstream file(_file);
    const std::optional<Json> saved = Json::TryParse(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!saved || !saved->IsObject()) {
        engine::Log::Warning(fmt::format("The stand-in store cannot read {}; it starts afresh", _file.string()));
        return;
    }
    _transactionCount = saved->At("transactionCount").AsUInt64();
    for (const Json& entry : saved->At("purchases").AsArray()) {
        _records.push_back({.productId = entry.At("productId").AsString(),
                            .transactionId = entry.At("transactionId").AsString(),
                            .receipt = entry.At("receipt").AsString(),
                            .confirmed = entry.At("confirmed").AsBool()});
    }
}

void LocalStore::Save() const {
    if (_file.empty()) {
        return;
    }
    Json::Array purchases;
    for (const Record& record : _records) {
        purchases.emplace_back(Json::Object{{"productId", record.productId},
                                            {"transactionId", record.transactionId},
                                            {"receipt", record.receipt},
                                            {"confirmed", record.confirmed}});
    }
    const Json saved = Json::Object{{"transactionCount", _transactionCount}, {"purchases", std::move(purchases)}};
    std::filesystem::path fresh = _file;
    fresh += ".new";
    engine::MakePrivateFile(fresh);
    {
        std::ofstream file(fresh, std::ios::trunc);
        file << saved.ToIndentedString() << '\n';
        file.flush();
        if (!file) {
            engine::Log::Error(fmt::format("The stand-in store cannot write {}", fresh.string()));
            return;
        }
    }
    std::filesystem::rename(fresh, _file);
}

services::StoreProduct LocalStore::ToStoreProduct(const std::string& productId) const {
    const Product& product = _catalogue->products.at(productId);
    const engine::Decimal price = *engine::Decimal::Parse(product.price);
    const std::string title = Localization::Translate(product.title);
    const auto kind = _kinds.find(productId);
    return {.definition = {.id = productId, .kind = kind != _kinds.end() ? kind->second : ProductKind::Consumable},
            .metadata = {.localizedPriceString = fmt::format("{} {}", price.ToString(), _catalogue->currency),
                         .localizedTitle = title,
                         .localizedDescription = title,
                         .isoCurrencyCode = _catalogue->currency,
                         .localizedPrice = price}};
}

services::StoreProduct LocalStore::ToPurchase(const Record& record) const {
    services::StoreProduct purchase = ToStoreProduct(record.productId);
    purchase.receipt = record.receipt;
    purchase.transactionId = record.transactionId;
    return purchase;
}

void LocalStore::Initialize(engine::Ref<services::StoreListener> listener,
                            std::vector<services::ProductDefinition> products) {
    _listener = listener;
    _kinds.clear();
    for (const services::ProductDefinition& product : products) {
        _kinds[product.id] = product.kind;
    }
    Later([this, listener, products = std::move(products)] {
        if (!listener) {
            return;
        }
        if (const auto failure = std::exchange(_initializationFailure, std::nullopt)) {
            listener->OnInitializeFailed(*failure, "The stand-in store was told to fail");
            return;
        }
        std::vector<services::StoreProduct> known;
        for (const services::ProductDefinition& product : products) {
            if (_catalogue->products.contains(product.id)) {
                known.push_back(ToStoreProduct(product.id));
            }
        }
        listener->OnInitialized(std::move(known));
        for (const Record& record : _records) {
            if (!record.confirmed) {
                Deliver(record);
            }
        }
    });
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    if (const auto failure = std::exchange(_nextFailure, std::nullopt)) {
        Later([this, productId, failure] {
            if (_listener) {
                _listener->OnPurchaseFailed(productId, *failure);
            }
        });
        return;
    }
    if (_question || !_catalogue->products.contains(productId)) {
        Later([this, productId] {
            if (_listener) {
                _listener->OnPurchaseFailed(productId, _question
                                                           ? services::PurchaseFailureReason::ExistingPurchasePending
                                                           : services::PurchaseFailureReason::ProductUnavailable);
            }
        });
        return;
    }
    const services::StoreProduct product = ToStoreProduct(productId);
    _question = &engine::Template("standins/purchase_dialog").Instantiate<ChoiceDialog>();
    _question->Ask({Localization::Translate("Store/Title"),
                    fmt::format("{}\n{}\n\n{}", product.metadata.localizedTitle, product.metadata.localizedPriceString,
                                Localization::Translate("Store/NoMoney")),
                    Localization::Translate("Store/Buy"), Localization::Translate("Store/Cancel")},
                   engine::Bind(this, [this, productId](bool buy) {
                       if (buy) {
                           Sell(productId);
                       } else if (_listener) {
                           _listener->OnPurchaseFailed(productId, services::PurchaseFailureReason::UserCancelled);
                       }
                   }));
}

std::string LocalStore::NewTransactionId() {
    // The count keeps ids apart within one directory, the noise across devices.
    return fmt::format("SI{:06}-{:08x}", ++_transactionCount, std::random_device()());
}

void LocalStore::Sell(const std::string& productId) {
    Record record{.productId = productId, .transactionId = NewTransactionId()};
    record.receipt = SignReceipt(StoreSettings::Current().receiptKey, {productId, record.transactionId});
    if (std::exchange(_forgeNext, false)) {
        record.receipt = SignReceipt("not the store's key", {productId, record.transactionId});
    }
    // The sale is on record before anyone hears of it.
    _records.push_back(record);
    Save();
    Deliver(record);
}

void LocalStore::Deliver(const Record& record) {
    Later([this, transactionId = record.transactionId] {
        const auto record = std::ranges::find(_records, transactionId, &Record::transactionId);
        if (!_listener || record == _records.end() || record->confirmed) {
            return;
        }
        if (_listener->ProcessPurchase(ToPurchase(*record)) == services::PurchaseProcessingResult::Complete) {
            record->confirmed = true;
            Save();
        }
    });
}

void LocalStore::ConfirmPendingPurchase(const services::StoreProduct& purchase) {
    if (const std::function<void()> action = std::exchange(_beforeNextConfirmation, nullptr)) {
        action();
    }
    if (std::exchange(_dropNextConfirmation, false)) {
        return;
    }
    const auto record = std::ranges::find(_records, purchase.transactionId, &Record::transactionId);
    if (record != _records.end() && !record->confirmed) {
        record->confirmed = true;
        Save();
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool succeeded)> finished) {
    Later([this, finished = std::move(finished)] {
        for (const Record& record : _records) {
            const auto kind = _kinds.find(record.productId);
            if (record.confirmed && kind != _kinds.end() && kind->second != ProductKind::Consumable && _listener) {
                _listener->ProcessPurchase(ToPurchase(record));
            }
        }
        finished(true);
    });
}

std::vector<services::StoreProduct> LocalStore::Unconfirmed() const {
    std::vector<services::StoreProduct> unconfirmed;
    for (const Record& record : _records) {
        if (!record.confirmed) {
            unconfirmed.push_back(ToPurchase(record));
        }
    }
    return unconfirmed;
}

} // namespace quendrix::standins
