/*
 * Fills the reward popup with the game's own texts and pays its coins on confirmation. Opening
 * fills in the content once, and every localization change fills it in again, each time reading
 * the reward afresh. Texts come from the override in the parameters if there is one, and otherwise
 * from the kind of reward. Confirming pays first and closes after, and the base class then takes a
 * stored reward out of the inbox.
 */
#include "leaderboards/rewards/claim_reward_popup.h"

#include "engine/text/localization.h"
#include "foundation/text/number_extensions.h"
#include "leaderboards/rewards/kiv_rewards_controller.h"
#include "match/game_controller.h"

namespace quendrix::leaderboards {
namespace {

using engine::Localization;

constexpr float kOpenScale = 0.95F;
constexpr const char* kUnknownSourceText = "You earned...";

const PopupTextViewContent* OverrideOf(const KivRewardPopupParams& params) {
    // The result points into the parameters, so it must not outlive them. Parameters without an
    // override give null.
    const auto* own = dynamic_cast<const GameRewardPopupParams*>(&params);
    return own != nullptr && own->ContentOverride ? &*own->ContentOverride : nullptr;
}

const LeagueReward* LeagueRewardOf(const RewardData& reward) {
    return reward.SourceType == RewardSourceType::Leaderboard
               ? dynamic_cast<const LeagueReward*>(reward.CustomReward.get())
               : nullptr;
}

void Pay(const CustomRewardBase& content) {
    for (const auto& [type, amount] : content.Enumerate()) {
        // Amounts of another type are passed over without payment.
        if (type == RewardTypes::SoftCurrency) {
            match::GameController::Instance()->AddCoin(static_cast<float>(amount));
        }
    }
}

} // namespace

bool ClaimRewardPopup::OpenPopup(const navigation::PopupParamsPtr& params) {
    _params = std::dynamic_pointer_cast<const KivRewardPopupParams>(params);
    KivRewardPopupBase::OpenPopup(params);
    if (!params->CustomOpeningAnimation) {
        AnimateOpening(kOpenScale);
    }
    Localization::Changed().Subscribe(this, &ClaimRewardPopup::Refill);
    Refill();
    return true;
}

void ClaimRewardPopup::Close() {
    // Stops refills before the base closes, since a refill would set the shown reward again after
    // closing has emptied it.
    Localization::Changed().Unsubscribe(this, &ClaimRewardPopup::Refill);
    KivRewardPopupBase::Close();
}

void ClaimRewardPopup::ConfirmAndClose() {
    // Paid before closing, which empties the shown reward. A second confirmation therefore finds
    // none, and a stored reward that was claimed meanwhile is no longer in the inbox; neither
    // pays.
    if (const auto due = ShownReward() ? KivRewardsController::Current(*ShownReward()) : std::nullopt;
        due && due->Validate()) {
        Pay(*due->CustomReward);
    }
    Close();
}

std::string ClaimRewardPopup::GetLeagueName(LeaderboardModes mode) {
    switch (mode) {
        case LeaderboardModes::League: return Localization::Translate("LeagueTexts/LeagueEndText");
        case LeaderboardModes::Regional: return Localization::Translate("Popups/RegionalLeagueCompleted");
        case LeaderboardModes::General: return Localization::Translate("Popups/GlobalLeagueCompleted");
    }
    // Reached when the number that the title code casts names no mode.
    return "Reward";
}

std::string ClaimRewardPopup::GetTitleText(const KivRewardPopupParams& params) const {
    if (const PopupTextViewContent* content = OverrideOf(params)) {
        return content->Title;
    }
    if (params.Reward.SourceType == RewardSourceType::Notification) {
        return Localization::Translate("InGameTextsFetch/GetRewardText");
    }
    const LeagueReward* league = LeagueRewardOf(params.Reward);
    return league != nullptr ? GetLeagueName(static_cast<LeaderboardModes>(league->Mode)) : kUnknownSourceText;
}

std::string ClaimRewardPopup::GetMessageText(const KivRewardPopupParams& params) const {
    if (const PopupTextViewContent* content = OverrideOf(params)) {
        return content->Message;
    }
    if (params.Reward.SourceType == RewardSourceType::Notification) {
        return Localization::Translate("PushNotifications/PushNotificationRewardMessage");
    }
    const LeagueReward* league = LeagueRewardOf(params.Reward);
    return league != nullptr
               ? Localization::Translate("LeagueTexts/LeagueRankText", {{"Rank", std::to_string(league->Rank)}})
               : kUnknownSourceText;
}

std::string ClaimRewardPopup::GetRewardFormatted(int amount) const {
    // Rounds the text only; `Pay` adds the unrounded amount.
    return foundation::GetFormattedValue(foundation::FloorToHundreds(amount));
}

} // namespace quendrix::leaderboards
