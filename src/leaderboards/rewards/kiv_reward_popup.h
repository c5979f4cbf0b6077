#pragma once

#include <map>
#include <optional>

#include "leaderboards/rewards/reward_data.h"
#include "navigation/popups/popup_view.h"

namespace quendrix::engine {
class Label;
}
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::leaderboards {

struct KivRewardPopupParams : navigation::PopupParams {
    explicit KivRewardPopupParams(RewardData reward);

    RewardData Reward;
};

/// One amount of a reward.
class KivRewardElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize(std::string text) const;

private:
    engine::Ref<engine::Label> _amountText;
};

/// Shows one reward. However it is closed, the reward leaves the inbox.
class KivRewardPopupBase : public navigation::PopupView {
public:
    /// By the names of `RewardTypes`.
    using RewardViewElementDictionary = std::map<std::string, engine::Ref<KivRewardElement>>;

    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const KivRewardPopupParams*>(&params) != nullptr;
    }
    void Describe(engine::Fields& fields) override;
    void Close() override;
    virtual void ConfirmAndClose() { Close(); }

protected:
    void OnOpened() override;
    void InitializePopup(const KivRewardPopupParams& params);
    /// Empty from the moment the popup starts to close.
    const std::optional<RewardData>& ShownReward() const { return _reward; }

    virtual std::string GetTitleText(const KivRewardPopupParams& /*params*/) const { return "Congratulations"; }
    virtual std::string GetMessageText(const KivRewardPopupParams& /*params*/) const {
        return "You earned the following...";
    }
    virtual std::string GetRewardFormatted(int amount) const { return std::to_string(amount); }

private:
    void OnLoaded() override;
    void OnClosed() override;
    void InitializeRewardView(int amount, KivRewardElement& row) const;
    void DisposeRewardViews() const;

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _messageText;
    RewardViewElementDictionary _elements;
    engine::Ref<navigation::ButtonElement> _claimButton;
    std::optional<RewardData> _reward;
};

/// The plain form, which pays nothing. The game's is `ClaimRewardPopup`.
class KivRewardPopup final : public KivRewardPopupBase {
public:
    void Open(const navigation::PopupParamsPtr& params) override;
};

} // namespace quendrix::leaderboards
