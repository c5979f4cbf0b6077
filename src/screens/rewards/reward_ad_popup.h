#pragma once

#include "navigation/popups/popup_view.h"
#include "progression/lootboxes/loot_data.h"

namespace quendrix::engine {
class Image;
}
namespace quendrix::navigation {
class ButtonElement;
}
namespace quendrix::ads {
class RewardedButtonWithFillElement;
}

namespace quendrix::screens {

struct RewardAdPopupParams : navigation::PopupParams {
    RewardAdPopupParams(progression::LootablePtr itemData, std::string contentType,
                        navigation::NavigationType navigationType, navigation::OpeningAnimation customOpeningAnimation,
                        bool forceShow, bool showBackgroundImage);

    progression::LootablePtr ItemData;
};

/// The item whose progress is complete, for a video; the player may also pass it by.
class RewardAdPopup final : public navigation::PopupView {
public:
    /// The item that the player chose to wear.
    static engine::Event<const progression::CustomizationItemData*>& UseClicked();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const RewardAdPopupParams*>(&params) != nullptr;
    }
    void Open(const navigation::PopupParamsPtr& params) override;
    /// Passed by or not, the item counts as completed.
    void Close() override;

private:
    void OnLoaded() override;
    void OnConfirmClicked();

    engine::Ref<engine::Image> _itemImage;
    engine::Ref<ads::RewardedButtonWithFillElement> _rewardedButton;
    engine::Ref<navigation::ButtonElement> _confirmButton;
    engine::Ref<navigation::ButtonElement> _loseButton;

    std::shared_ptr<RewardAdPopupParams> _params;
    progression::LootablePtr _item;
    bool _itemClaimed = false;
    engine::Token _videoFinished = engine::Token::None;
};

} // namespace quendrix::screens
