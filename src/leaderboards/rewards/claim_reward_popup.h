#pragma once

#include "leaderboards/rewards/kiv_reward_popup.h"

namespace quendrix::leaderboards {

struct PopupTextViewContent {
    std::string Title;
    std::string Message;
};

/// A reward that may bring its own texts.
struct GameRewardPopupParams final : KivRewardPopupParams {
    GameRewardPopupParams(RewardData reward, std::optional<PopupTextViewContent> contentOverride)
        : KivRewardPopupParams(std::move(reward)), ContentOverride(std::move(contentOverride)) {}

    std::optional<PopupTextViewContent> ContentOverride;
};

/// The game's reward popup. Only confirming pays, so it must be given no close button.
class ClaimRewardPopup final : public KivRewardPopupBase {
public:
    static std::string GetLeagueName(LeaderboardModes mode);

    bool OpenPopup(const navigation::PopupParamsPtr& params) override;
    void Close() override;
    /// Pays what the inbox holds under the reward's id at this moment.
    void ConfirmAndClose() override;

private:
    std::string GetTitleText(const KivRewardPopupParams& params) const override;
    std::string GetMessageText(const KivRewardPopupParams& params) const override;
    std::string GetRewardFormatted(int amount) const override;
    void Refill() { InitializePopup(*_params); }

    std::shared_ptr<const KivRewardPopupParams> _params;
};

} // namespace quendrix::leaderboards
