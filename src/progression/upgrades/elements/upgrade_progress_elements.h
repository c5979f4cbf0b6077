#pragma once

#include "engine/tween/tween.h"
#include "progression/upgrades/elements/upgrade_item_element.h"

namespace quendrix::engine {
class Slider;
}
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::progression {

/// An upgrade of the old system with its description, and a bar that widens when it is full.
class UpgradeProgressElement : public UpgradeItemElement {
public:
    void Describe(engine::Fields& fields) override;
    void SetData(const UpgradeData& viewData) final;

    virtual void ProgressBar(int startLevel, int targetLevel, bool anim) = 0;

protected:
    /// Everything but the bar's fill.
    virtual void Show(const UpgradeData& viewData);
    /// Takes the shown offer, and on success shows the next one and moves the bar.
    bool Upgrade();

    bool IsFullAt(int level) const { return level >= Data().MaxLevel; }
    float MaxingTime(bool anim) const { return anim ? _maxingAnimTime : 0; }
    /// A step takes `stepSeconds`, and the last one the maxing time.
    engine::Tween MoveBar(int startLevel, int targetLevel, bool anim, float stepSeconds);

private:
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::Label> _progressText;
    float _sliderMaxSize = 353;
    float _maxingAnimTime = 0.3F;
    std::optional<float> _sliderInitialSize;
};

/// A row of the upgrade panel.
class UpgradeMenuItemElement final : public UpgradeProgressElement {
public:
    void Describe(engine::Fields& fields) override;
    void ProgressBar(int startLevel, int targetLevel, bool anim) override;

    navigation::ButtonElement& BuyButton() const { return *_buyButton; }
    void UpgradeButtonClicked();

private:
    void OnLoaded() override;
    void Show(const UpgradeData& viewData) override;
    void OnCoinsChanged() const;
    void EnableBuyButton() const;

    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Object> _priceTextContainer;
    engine::Ref<engine::Object> _freeTextContainer;
    engine::Ref<navigation::ButtonElement> _buyButton;
};

/// The offer of the free-upgrade popup.
class RewardedUpgradeElement final : public UpgradeProgressElement {
public:
    void ProgressBar(int startLevel, int targetLevel, bool anim) override;
    void OnUpgradeConfirmed() { Upgrade(); }

    engine::Event<>& ProgressAnimationCompleted() { return _progressAnimationCompleted; }

private:
    engine::Event<> _progressAnimationCompleted;
};

} // namespace quendrix::progression
