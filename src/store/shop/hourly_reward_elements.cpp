/*
 * Drives the shop's hourly coin reward: the claim button, the rewarded video offered during the
 * cool-down, the countdown and the notification badge. PremiumShopController decides whether the
 * reward is active, and its status event makes the layout and the badge refresh. A payout writes
 * the claim count and the cool-down's end to the player's data, which the layout and the countdown
 * then work from.
 */
#include "store/shop/hourly_reward_elements.h"

#include "ads/buttons/rewarded_video_button_behaviour.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/values/number_text.h"
#include "foundation/time/time_utility.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "store/premium_shop_controller.h"

namespace quendrix::store {
namespace {

using engine::DateTime;
using player::GameConfig;
using player::PlayerData;

constexpr const char* kLockKey = "HourlyReward";

} // namespace

void HourlyRewardElement::Describe(engine::Fields& fields) {
    fields.Required("claimButton", _claimButton);
    fields.Required("adButton", _adButton);
    fields.Required("adRewardedButton", _adRewardedButton);
    fields.Required("remainingTimeObject", _remainingTimeObject);
    fields.Required("rewardTextContainer", _rewardTextContainer);
    fields.Required("rewardText", _rewardText);
    fields.Required("adPosition", _currencyElementAdPosition);
    fields.Required("claimPosition", _currencyElementClaimPosition);
    fields.Required("withoutButtonPosition", _currencyElementWithoutButtonPosition);
}

// Applies the player's income upgrade to the configured base amount and drops the fraction, so
// 149.9 becomes 149. The label and the payout both use it, which keeps them on the same formula.
int HourlyRewardElement::RewardAmount() {
    return static_cast<int>(progression::UpgradeCalculations::ApplyIncomeUpgrade(
        static_cast<float>(GameConfig::Instance().PremiumRewardedCoinAmount.Value()),
        PlayerData::Instance().IncomeUpgradeLevel()));
}

// These subscriptions are made once on creation, while the status subscription follows enabling
// and disabling.
void HourlyRewardElement::OnCreate() {
    _adRewardedButton->VideoFinished().Subscribe(this, &HourlyRewardElement::OnRewardedVideoFinished);
    _claimButton->Clicked().Subscribe(this, &HourlyRewardElement::OnRewardClaimed);
}

void HourlyRewardElement::OnEnable() {
    // Status changes are not heard while the element is disabled, so the layout is rebuilt each
    // time it is enabled.
    SetLayout();
    _rewardText->SetText(engine::FormatN0(RewardAmount()));
    PremiumShopController::RewardActiveStatusChanged().Subscribe(this,
                                                                 &HourlyRewardElement::OnRewardActiveStatusChanged);
}

void HourlyRewardElement::OnDisable() {
    PremiumShopController::RewardActiveStatusChanged().Unsubscribe(this,
                                                                   &HourlyRewardElement::OnRewardActiveStatusChanged);
}

// Shows one of three states: claimable, cooling down with a video on offer, or cooling down with
// no videos left. Both cool-down states show the remaining time.
void HourlyRewardElement::SetLayout() {
    engine::RectTransform& text = engine::RectTransform::Of(*_rewardTextContainer);
    if (PremiumShopController::Instance()->IsRewardActive()) {
        _claimButton->SetActive(true, kLockKey, /*animate=*/false);
        text.SetAnchoredPosition(_currencyElementClaimPosition);
        _adButton->SetActive(false, kLockKey, /*animate=*/false);
        _remainingTimeObject->SetActive(false);
        return;
    }
    // The comparison is strict: with a limit of 3, counts 0 to 2 offer a video and 3 does not.
    const bool adsLeft = PlayerData::Instance().RewardAdClaimCount() < GameConfig::Instance().PSDailyRewardCount;
    _adButton->SetActive(adsLeft, kLockKey, /*animate=*/false);
    _remainingTimeObject->SetActive(true);
    // Asks the button for its state instead of reusing adsLeft, so the text follows what is really
    // shown. This has to come after the SetActive call on _adButton.
    text.SetAnchoredPosition(_adButton->IsActive() ? _currencyElementAdPosition
                                                   : _currencyElementWithoutButtonPosition);
    _claimButton->SetActive(false, kLockKey, /*animate=*/false);
}

void HourlyRewardElement::OnRewardedVideoFinished(ads::RewardedVideoResult result) {
    if (result == ads::RewardedVideoResult::Watched) {
        GiveReward(true);
    }
}

// Both kinds of reward restart the full cool-down from now: with a one-hour cool-down, a video
// watched at 10:40 moves the end to 11:40. The count has to rise before SetLayout, which reads it
// to decide whether another video is offered.
void HourlyRewardElement::GiveReward(bool isAdReward) {
    PlayerData& record = PlayerData::Instance();
    if (isAdReward) {
        record.SetRewardAdClaimCount(record.RewardAdClaimCount() + 1);
    }
    player::StatKeys::RewardCooldownEndDate.Set(DateTime::UtcNow() + GameConfig::Instance().PremiumRewardedCooldown());
    SetLayout();
    match::GameController::Instance()->AddCoin(static_cast<float>(RewardAmount()));
}

void HourlyRewardRemainingTimeElement::Describe(engine::Fields& fields) {
    fields.Required("remainingTimeText", _remainingTimeText);
}

void HourlyRewardRemainingTimeElement::OnUpdate() {
    const engine::TimeSpan remaining =
        std::max(PremiumShopController::EndDate() - DateTime::UtcNow(), engine::TimeSpan());
    _remainingTimeText->SetText(engine::Localization::Translate(
        "PremiumShop/RewardIn", {{"time", foundation::TimeUtility::ToFormattedString(remaining)}}));
}

bool PremiumShopNotificationElement::CheckCondition() {
    return PremiumShopController::Instance()->IsRewardActive();
}

void PremiumShopNotificationElement::OnEnable() {
    NotificationElement::OnEnable();
    PremiumShopController::RewardActiveStatusChanged().Subscribe(this, &PremiumShopNotificationElement::Refresh);
    // Sets the badge at once, since the event reports only later changes.
    Refresh();
}

void PremiumShopNotificationElement::OnDisable() {
    PremiumShopController::RewardActiveStatusChanged().Unsubscribe(this, &PremiumShopNotificationElement::Refresh);
}

// Asks CheckCondition again instead of relying on the event's value. The key contains the
// element's id, for example "7Condition" for id 7, so elements with different ids use different
// keys.
void PremiumShopNotificationElement::Refresh() {
    SetActive(CheckCondition(), std::to_string(Id()) + "Condition");
}

} // namespace quendrix::store
