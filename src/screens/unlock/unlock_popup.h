#pragma once

#include "engine/assets/deferred.h"
#include "engine/render/sprite.h"
#include "navigation/popups/popup_view.h"
#include "player/records/item_data.h"
#include "screens/unlock/unlock_popup_params.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::screens {

/// The reward of a level-up without lootboxes: the item that the level unlocked, or else coins, paid as it opens.
class UnlockPopup final : public navigation::PopupView {
public:
    enum class RewardType { CustomizationItem, Coin };

    /// The item to wear; null for coins.
    static engine::Event<const progression::CustomizationItemData*>& UseClicked();
    /// The player asked for the shop on the item's tab.
    static engine::Event<player::CustomizationTypes>& ShopClicked();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const UnlockPopupParams*>(&params) != nullptr;
    }
    bool OpenPopup(const navigation::PopupParamsPtr& params) override;
    void Open(const navigation::PopupParamsPtr& params) override;

private:
    void OnLoaded() override;

    void FillView();
    void ClaimCoins();
    void OnUseClicked();
    void OnClaimClicked();
    void OnShopClicked();

    engine::Ref<engine::Image> _rewardImage;
    engine::Deferred<engine::SpritePtr> _coinSprite;
    engine::Ref<engine::Label> _rewardInfoText;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _useButtonText;
    engine::Ref<engine::Label> _claimButtonText;
    engine::Ref<navigation::ButtonElement> _useButton;
    engine::Ref<navigation::ButtonElement> _claimButton;
    engine::Ref<navigation::ButtonElement> _shopButton;
    engine::Ref<engine::Object> _longBackground;
    engine::Ref<engine::Object> _shortBackground;

    bool _rewardClaimed = false;
    const progression::CustomizationItemData* _unlockItemData = nullptr;
    std::shared_ptr<UnlockPopupParams> _unlockPopupParams;
    RewardType _rewardType = RewardType::Coin;
};

} // namespace quendrix::screens
