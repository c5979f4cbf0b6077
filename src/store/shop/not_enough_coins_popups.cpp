/*
 * Runs the two popups shown when the player cannot afford something. The plain one offers free
 * coins for a rewarded video, up to a daily limit; the alternative adds a coin product chosen to
 * cover the shortfall. The config picks between them when the params are built. Purchase events
 * are listened to only from a press of the buy button until an outcome or the popup's closing.
 */
#include "store/shop/not_enough_coins_popups.h"

#include <fmt/format.h>

#include "ads/buttons/rewarded_video_button_behaviour.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_elements.h"
#include "store/shop/shop_params.h"

namespace quendrix::store {
namespace {

using engine::Localization;
using navigation::Nav;
using player::GameConfig;
using player::PlayerData;

} // namespace

// ABContentType() runs before the base class is constructed, so it must not touch any member of
// the object.
NotEnoughCoinsPopupParams::NotEnoughCoinsPopupParams(int price)
    : PopupParams(ABContentType(), navigation::NavigationType::Stack), Price(price) {}

const char* NotEnoughCoinsPopupParams::ABContentType() {
    return GameConfig::Instance().PSNotEnoughCoinsAlternative ? navigation::ContentTypes::AlternativeNotEnoughCoinsPopup
                                                              : navigation::ContentTypes::NotEnoughCoinsPopup;
}

void NotEnoughCoinsPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("rewardedVideoButton", _rewardedVideoButton);
    fields.Required("rewardedCoinsContainer", _rewardedCoinsContainer);
    fields.Required("getRewardedCoinsFirst", _getRewardedCoinsFirst);
    fields.Required("getRewardedCoinsSecond", _getRewardedCoinsSecond);
}

// The configured amount with the player's income upgrade applied, cut to a whole number. The
// popup's texts and the payout both call it.
int NotEnoughCoinsPopup::GiftAmount() {
    return static_cast<int>(progression::UpgradeCalculations::ApplyIncomeUpgrade(
        static_cast<float>(GameConfig::Instance().PremiumRewardedCoinAmount.Value()),
        PlayerData::Instance().IncomeUpgradeLevel()));
}

// Prepares the video offer for one opening of the popup. With a daily limit of 2, the container
// shows at counts 0 and 1 and is hidden at 2.
void NotEnoughCoinsPopup::OfferGift() {
    _rewardedVideoButton->VideoFinished().Subscribe(this, &NotEnoughCoinsPopup::OnRewardedVideoFinished);
    _rewardedCoinsContainer->SetActive(PlayerData::Instance().UsedDailyFreeCount() <
                                       GameConfig::Instance().PSDailyFreeCoinCount);
    const engine::TextTable coins{{"coins", engine::FormatN0(GiftAmount())}};
    _getRewardedCoinsFirst->SetText(Localization::Translate("Popups/GetFirstPart", coins));
    _getRewardedCoinsSecond->SetText(Localization::Translate("Popups/GetSecondPart", coins));
}

void NotEnoughCoinsPopup::Open(const navigation::PopupParamsPtr& params) {
    // Runs before the base opens the popup, so the offer is already filled in when it appears.
    OfferGift();
    PopupView::Open(params);
}

void NotEnoughCoinsPopup::Close() {
    // Stops a second call during closing from reaching PopupView::Close() again.
    if (IsClosing()) {
        return;
    }
    // A watched video has already removed this handler, so Unsubscribe is also called when there
    // is nothing left to remove.
    _rewardedVideoButton->VideoFinished().Unsubscribe(this, &NotEnoughCoinsPopup::OnRewardedVideoFinished);
    PopupView::Close();
}

void NotEnoughCoinsPopup::OnRewardedVideoFinished(ads::RewardedVideoResult result) {
    if (result != ads::RewardedVideoResult::Watched) {
        return;
    }
    // One opening pays at most one gift: the handler and the offer go before the coins are added.
    // A video that was not watched to the end returns earlier and leaves both in place for another
    // try.
    _rewardedVideoButton->VideoFinished().Unsubscribe(this, &NotEnoughCoinsPopup::OnRewardedVideoFinished);
    _rewardedCoinsContainer->SetActive(false);
    PlayerData& record = PlayerData::Instance();
    record.SetUsedDailyFreeCount(record.UsedDailyFreeCount() + 1);
    match::GameController::Instance()->AddCoin(static_cast<float>(GiftAmount()));
}

void AlternativeNotEnoughCoinsPopup::Describe(engine::Fields& fields) {
    NotEnoughCoinsPopup::Describe(fields);
    fields.Required("coinImageView", _coinImageView);
    fields.Required("coinAmountText", _coinAmountText);
    fields.Required("priceText", _priceText);
    fields.Required("buyButton", _buyButton);
}

void AlternativeNotEnoughCoinsPopup::OnCreate() {
    // The purchase starts kBuyClickDelay after the click, not within it.
    _buyButton->Clicked().Subscribe(this, [this] {
        foundation::CoroutineController::DoAfterGivenTime(
            kBuyClickDelay, engine::Bind(this, &AlternativeNotEnoughCoinsPopup::OnBuyButtonClicked));
    });
}

void AlternativeNotEnoughCoinsPopup::Open(const navigation::PopupParamsPtr& params) {
    // The cast is to a reference, so params of another type throw std::bad_cast.
    const auto& request = dynamic_cast<const NotEnoughCoinsPopupParams&>(*params);
    // The balance is cut to a whole number first: with a price of 500 and 320.8 coins, the
    // shortfall is 180.
    const int shortfall = request.Price - static_cast<int>(PlayerData::Instance().CurrencyAmount());
    _product = PremiumShopController::Instance()->GetNextCoinProductForCoinAmount(shortfall);
    OfferGift();
    // There may be no matching product. The popup still opens with the video offer, the product's
    // image and texts stay as they were, and OnBuyButtonClicked does nothing for it.
    if (_product) {
        const engine::TextTable amount{
            {"amount", fmt::format("<size=55>{}</size>", engine::FormatN0(_product->Metadata.amount))}};
        if (_product->ProductSprite) {
            _coinImageView->SetSprite(_product->ProductSprite);
        }
        _coinAmountText->SetText(Localization::Translate("InGameTextsFetch/BuyDesignatedCoins", amount));
        _priceText->SetText(PriceText(_product->Metadata.id, _product->Metadata.price));
    }
    // Its offer takes the place of the plain popup's texts, which are not filled in.
    PopupView::Open(params); // NOLINT(bugprone-parent-virtual-call)
}

void AlternativeNotEnoughCoinsPopup::Close() {
    // Done before the base's IsClosing() check, so the purchase handlers are removed on every
    // call.
    StopListening();
    NotEnoughCoinsPopup::Close();
}

// An unavailable store is reported with the no-internet overlay before the product is even looked
// at.
void AlternativeNotEnoughCoinsPopup::OnBuyButtonClicked() {
    if (!IapController::Instance().InitializedAndAvailable()) {
        Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
        return;
    }
    if (!_product) {
        return;
    }
    IapController::Instance().BuyItem(_product->Metadata.id);
    IapController::PurchaseItemSuccessful().Subscribe(this, &AlternativeNotEnoughCoinsPopup::OnPurchaseSucceeded);
    IapController::PurchaseItemFailed().Subscribe(this, &AlternativeNotEnoughCoinsPopup::OnPurchaseFailed);
}

// Also called from Close() when no purchase was started, so the handlers may not be subscribed.
void AlternativeNotEnoughCoinsPopup::StopListening() {
    IapController::PurchaseItemSuccessful().Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::OnPurchaseSucceeded);
    IapController::PurchaseItemFailed().Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::OnPurchaseFailed);
}

void AlternativeNotEnoughCoinsPopup::OnPurchaseSucceeded(const LocalProduct& /*product*/, bool /*userInitiated*/) {
    StopListening();
    // The handler needs its own token to unsubscribe, but the token exists only once Subscribe
    // returns. Sharing it through a pointer lets the lambda see the value assigned afterwards. The
    // popup thus closes after the next overlay closes, whatever its content type, and only once.
    auto token = std::make_shared<engine::Token>();
    *token = Nav::Overlay()->Closed().Subscribe(this, [token](const std::string& /*contentType*/) {
        Nav::Overlay()->Closed().Unsubscribe(*token);
        Nav::Popup()->Close();
    });
}

// The popup stays open after a failure, and the next press of the buy button subscribes again.
void AlternativeNotEnoughCoinsPopup::OnPurchaseFailed() {
    StopListening();
}

} // namespace quendrix::store
