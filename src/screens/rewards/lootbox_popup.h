#pragma once

#include <map>
#include <optional>

#include "navigation/popups/popup_view.h"
#include "progression/lootboxes/loot_data.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
class GiftboxAnimationBehaviour;
} // namespace quendrix::navigation
namespace quendrix::ads {
class GameRewardedButtonElement;
}

namespace quendrix::screens {

struct LootboxPopupParams : navigation::PopupParams {
    LootboxPopupParams(bool enforceAd, int tier, progression::LootablePtr lootable);

    progression::LootablePtr Lootable;
    /// The box opens only after a video.
    bool EnforceAd;
    int Tier;
};

/// The box of a level-up: tapped open, for free or for a video, it bursts and shows what it held.
class LootboxPopup final : public navigation::PopupView {
public:
    enum class LootViewMode { OpenLoot, ClaimLoot };

    /// The item that the player chose to wear, or null for coins.
    static engine::Event<const progression::CustomizationItemData*>& UseClicked();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const LootboxPopupParams*>(&params) != nullptr;
    }
    bool OpenPopup(const navigation::PopupParamsPtr& params) override;
    void ClosePopup() override;
    const LootboxPopupParams& Parameters() const { return *_params; }
    /// The box of a grade; null for a grade that has none.
    engine::SpritePtr LootboxSprite(progression::LootGrade grade) const;

private:
    void OnLoaded() override;

    /// The first box is free, whatever the adverts say.
    bool EnforceAd() const;
    void SetMode(LootViewMode mode);
    void OnBoxTapped();
    void OnRewardedStateChanged(bool state);
    void OpenLootbox();
    void OnBoxOpened();
    void OnConfirmButtonClicked();

    void StartPulse(engine::Object& root, bool& animating);
    void StopPulses();

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _claimButtonText;
    engine::Ref<ads::GameRewardedButtonElement> _rewardedVideoButton;
    engine::Ref<engine::Object> _rewardedVideoContainer;
    engine::Ref<engine::Object> _rewardedVideoButtonRoot;
    engine::Ref<engine::Object> _openContainer;
    engine::Ref<engine::Object> _openLootButtonRoot;
    engine::Ref<navigation::ButtonElement> _openLootButton;
    engine::Ref<navigation::GiftboxAnimationBehaviour> _giftbox;
    engine::Ref<engine::Object> _lootboxImage;
    engine::Ref<engine::Object> _confetti;
    engine::Ref<navigation::ButtonElement> _tapSurface;
    engine::Ref<navigation::ButtonElement> _claimRewardButton;
    engine::Ref<engine::Image> _earnedContentImage;
    std::map<progression::LootGrade, engine::Deferred<engine::SpritePtr>> _lootboxSprites;

    std::shared_ptr<LootboxPopupParams> _params;
    /// Owns the subscriptions to the rewarded button, while the popup is open.
    std::optional<engine::Tracked> _listening;
    bool _rewardedVideoButtonRootAnimating = false;
    bool _openLootButtonRootAnimating = false;
    bool _opened = false;
};

} // namespace quendrix::screens
