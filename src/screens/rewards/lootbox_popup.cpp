/*
 * Shows a closed lootbox, opens it by button or video, and then shows what was in it. OpenPopup
 * takes the request and puts the popup in its opening mode; OpenLootbox grants the loot once and
 * starts the box animation, whose end calls OnBoxOpened to switch to the claiming mode. Confirming
 * raises UseClicked and closes. The _opened flag guards the granting, and two more flags say which
 * button is pulsing.
 */
#include "screens/rewards/lootbox_popup.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "engine/core/enum_names.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "navigation/animations/giftbox_animation_behaviour.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"
#include "screens/currency/currency_behaviour.h"
#include "stats/player_stats.h"

namespace quendrix::screens {
namespace {

using engine::Localization;
using progression::LootableCoin;

// The pulse runs half a second each way, so a full beat lasts one second.
constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.5F;
constexpr float kRevealSeconds = 0.45F;
constexpr float kRevealFrom = 0.1F;

struct LootboxPopupEvents {
    engine::Event<const progression::CustomizationItemData*> useClicked;
};

} // namespace

LootboxPopupParams::LootboxPopupParams(bool enforceAd, int tier, progression::LootablePtr lootable)
    : PopupParams(navigation::ContentTypes::LootBoxPopup),
      Lootable(std::move(lootable)),
      EnforceAd(enforceAd),
      Tier(tier) {}

// Shared through engine::State, so a listener does not need a particular popup to subscribe.
engine::Event<const progression::CustomizationItemData*>& LootboxPopup::UseClicked() {
    return engine::State<LootboxPopupEvents>().useClicked;
}

void LootboxPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("claimButtonText", _claimButtonText);
    fields.Required("rewardedVideoButton", _rewardedVideoButton);
    fields.Required("rewardedVideoContainer", _rewardedVideoContainer);
    fields.Required("rewardedVideoButtonRoot", _rewardedVideoButtonRoot);
    fields.Required("openContainer", _openContainer);
    fields.Required("openLootButtonRoot", _openLootButtonRoot);
    fields.Required("openLootButton", _openLootButton);
    fields.Required("giftbox", _giftbox);
    fields.Required("lootboxImage", _lootboxImage);
    fields.Required("confetti", _confetti);
    fields.Required("tapSurface", _tapSurface);
    fields.Required("claimRewardButton", _claimRewardButton);
    fields.Required("earnedContentImage", _earnedContentImage);
    fields.Optional("lootboxSprites", _lootboxSprites);
}

engine::SpritePtr LootboxPopup::LootboxSprite(progression::LootGrade grade) const {
    const auto found = _lootboxSprites.find(grade);
    // The sprites are an optional field, so a grade without one gives null.
    return found != _lootboxSprites.end() ? found->second.Get() : nullptr;
}

void LootboxPopup::OnLoaded() {
    PopupView::OnLoaded();
    // These last as long as the loaded view, while the video button's subscriptions are renewed at
    // each opening.
    _tapSurface->Clicked().Subscribe(this, &LootboxPopup::OnBoxTapped);
    _openLootButton->Clicked().Subscribe(this, &LootboxPopup::OpenLootbox);
    _claimRewardButton->Clicked().Subscribe(this, &LootboxPopup::OnConfirmButtonClicked);
}

bool LootboxPopup::OpenPopup(const navigation::PopupParamsPtr& params) {
    // The request must be a LootboxPopupParams, since a failed cast gives null and SetMode uses
    // the result without a check. It is stored before SetMode for the same reason.
    _params = std::dynamic_pointer_cast<LootboxPopupParams>(params);
    _opened = false;
    // The emplace makes a new listener for this opening, and the second subscription below reuses
    // it, so this one must come first. ClosePopup resets it.
    _rewardedVideoButton->VideoFinished().Subscribe(&_listening.emplace(), [this](ads::RewardedVideoResult result) {
        if (result == ads::RewardedVideoResult::Watched) {
            OpenLootbox();
        }
    });
    _rewardedVideoButton->StateChanged().Subscribe(&*_listening, [this](bool state) { OnRewardedStateChanged(state); });
    StopPulses();
    SetMode(LootViewMode::OpenLoot);
    return PopupView::OpenPopup(params);
}

void LootboxPopup::ClosePopup() {
    PopupView::ClosePopup();
    _listening.reset();
    _giftbox->Hide();
    StopPulses();
}

bool LootboxPopup::EnforceAd() const {
    // The player's first lootbox opens without a video even when the request asks for one. The
    // answer can change once OpenLootbox sets the record, but by then both opening containers are
    // hidden.
    return _params->EnforceAd && player::PlayerData::Instance().OpenedFirstLootbox();
}

void LootboxPopup::SetMode(LootViewMode mode) {
    const bool open = mode == LootViewMode::OpenLoot;
    if (open) {
        _titleText->SetTerm("Popups/LootboxTitle");
        _giftbox->Show();
    } else {
        const progression::Lootable& loot = *_params->Lootable;
        _earnedContentImage->SetSprite(loot.LootSprite());
        engine::Object& earned = _earnedContentImage->GetObject();
        earned.SetLocalScale(engine::Vec3(kRevealFrom));
        engine::TweenScale(earned, engine::Vec3(1), kRevealSeconds).SetEase(engine::Ease::OutBack);
        // Coins carry their own message, so the title is put together from text. Other loot gets a
        // key built from its item type, so every type needs a term of the form New, type name,
        // RewardText.
        if (dynamic_cast<const LootableCoin*>(&loot) != nullptr) {
            _titleText->SetText(loot.LootMessage() + " " + Localization::Translate("InGameTextsFetch/CoinEarnedText"));
            _claimButtonText->SetTerm("InGameTextsFetch/Okay");
        } else {
            _titleText->SetTerm("InGameTextsFetch/New" +
                                std::string(engine::EnumName(loot.CustomizationItem()->ItemType)) + "RewardText");
            _claimButtonText->SetTerm("InGameTextsFetch/UseRewardText");
        }
    }
    _earnedContentImage->GetObject().SetActive(!open);
    _claimRewardButton->GetObject().SetActive(!open);
    _lootboxImage->SetActive(open);
    _tapSurface->GetObject().SetActive(open);
    // While the box is closed, exactly one of the two containers shows; in claiming mode neither
    // does.
    _openContainer->SetActive(open && !EnforceAd());
    _rewardedVideoContainer->SetActive(open && EnforceAd());
}

// A tap on the box does not open it but makes the button that does so pulse. It is ignored once
// the box is open or a pulse is running, and also while a required video is not clickable.
void LootboxPopup::OnBoxTapped() {
    if (_opened || _rewardedVideoButtonRootAnimating || _openLootButtonRootAnimating) {
        return;
    }
    if (!EnforceAd()) {
        StartPulse(*_openLootButtonRoot, _openLootButtonRootAnimating);
    } else if (_rewardedVideoButton->IsClickable()) {
        StartPulse(*_rewardedVideoButtonRoot, _rewardedVideoButtonRootAnimating);
    }
}

// Matters only after a tap has started the video button's pulse. The button rests at normal size
// while the state is false and pulses again when it turns true; the flag stays set in between,
// which is what allows the pulse to resume.
void LootboxPopup::OnRewardedStateChanged(bool state) {
    if (!_rewardedVideoButtonRootAnimating) {
        return;
    }
    engine::KillTweens(*_rewardedVideoButtonRoot);
    _rewardedVideoButtonRoot->SetLocalScale(engine::Vec3(1));
    if (state) {
        engine::TweenScale(*_rewardedVideoButtonRoot, engine::Vec3(kPulseScale, kPulseScale, 1), kPulseSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .Loop(engine::Tween::kForever, engine::LoopType::Yoyo);
    }
}

// The flag is passed by reference, so that one method serves both buttons. The scale goes back to
// 1 before the tween starts, or a pulse cut short would make the next one swing from the wrong
// size.
void LootboxPopup::StartPulse(engine::Object& root, bool& animating) {
    animating = true;
    engine::KillTweens(root);
    root.SetLocalScale(engine::Vec3(1));
    engine::TweenScale(root, engine::Vec3(kPulseScale, kPulseScale, 1), kPulseSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .Loop(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void LootboxPopup::StopPulses() {
    for (engine::Object* root : {_rewardedVideoButtonRoot.Get(), _openLootButtonRoot.Get()}) {
        engine::KillTweens(*root);
        // A killed tween leaves the button at whatever size it had reached, up to 1.1.
        root->SetLocalScale(engine::Vec3(1));
    }
    _rewardedVideoButtonRootAnimating = false;
    _openLootButtonRootAnimating = false;
}

void LootboxPopup::OpenLootbox() {
    // The open button and a video may both answer; the box opens once.
    if (_opened) {
        return;
    }
    // Set before the loot is granted, so a second answer during the animation finds it already
    // set.
    _opened = true;
    player::PlayerData& record = player::PlayerData::Instance();
    if (!record.OpenedFirstLootbox()) {
        record.SetOpenedFirstLootbox(true);
    }
    // The loot is granted and a save requested before the animation starts, so the reward does not
    // depend on the animation reaching its end.
    _params->Lootable->Loot();
    stats::PlayerStats::RequestSave();
    _rewardedVideoContainer->SetActive(false);
    _openContainer->SetActive(false);
    StopPulses();
    _giftbox->StartAnimation(engine::Bind(this, &LootboxPopup::OnBoxOpened));
}

void LootboxPopup::OnBoxOpened() {
    SetMode(LootViewMode::ClaimLoot);
    _confetti->SetActive(true);
    // The coins were added when the box was opened, but the counter behind the popup is updated
    // only now, with the reveal. A panel without a currency element is skipped.
    if (auto* panel = dynamic_cast<IHasCurrencyElement*>(navigation::Nav::Panel()->ActivePanelView().Get())) {
        panel->CurrencyElement().UpdateCurrency(player::PlayerData::Instance().CurrencyAmount());
    }
}

void LootboxPopup::OnConfirmButtonClicked() {
    // A second tap would reach the popup behind this one.
    if (IsClosing()) {
        return;
    }
    // Coin loot takes this path too, so listeners hear of every confirmed box and not just of
    // items to wear or use.
    UseClicked().Raise(_params->Lootable->CustomizationItem());
    ClosePopup();
}

} // namespace quendrix::screens
