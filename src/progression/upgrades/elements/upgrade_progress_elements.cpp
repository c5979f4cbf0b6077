/*
 * Draws an upgrade with a level bar, and lets it be bought from a panel row or taken in a popup.
 * SetData places the bar without animation, while Upgrade runs the offer's own method and, on
 * success, shows the next offer and moves the bar from the old level to the new one. Both paths
 * call the virtual Show before the virtual ProgressBar, because the bar's maximum and the test for
 * fullness come from the stored offer. The row adds price, button state and the popup for missing
 * coins; the popup's element adds an event for the end of the bar's movement.
 */
#include "progression/upgrades/elements/upgrade_progress_elements.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/values/number_text.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/player_data.h"
#include "store/premium_shop_controller.h"
#include "store/shop/shop_params.h"

namespace quendrix::progression {

void UpgradeProgressElement::Describe(engine::Fields& fields) {
    UpgradeItemElement::Describe(fields);
    fields.Required("description", _description);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressText", _progressText);
    fields.Optional("sliderMaxSize", _sliderMaxSize);
    fields.Optional("maxingAnimTime", _maxingAnimTime);
}

void UpgradeProgressElement::SetData(const UpgradeData& viewData) {
    // An earlier offer may have left the bar at its full width.
    auto& bar = *_progressBar->GetComponent<engine::RectTransform>();
    // Measured on the first call only. Later the bar may already be widened, and that width must
    // not be taken for the original.
    _sliderInitialSize = _sliderInitialSize.value_or(bar.Size().x);
    bar.SetWidth(*_sliderInitialSize);

    Show(viewData);
    // Start and target are the same, so the bar jumps to its level; a full one also gets its wide
    // size at once.
    ProgressBar(viewData.Level, viewData.Level, false);
}

void UpgradeProgressElement::Show(const UpgradeData& viewData) {
    UpgradeItemElement::SetData(viewData);
    _progressBar->SetMaxValue(static_cast<float>(viewData.MaxLevel));
    // A shortened price list can leave a stored level beyond the new maximum.
    _progressText->SetText(fmt::format("{}/{}", std::min(viewData.Level, viewData.MaxLevel), viewData.MaxLevel));
    _description->SetTerm("Upgrades/" + viewData.UpgradeId + "Desc");
}

bool UpgradeProgressElement::Upgrade() {
    bool upgraded = false;
    // A copy, because Show replaces the stored offer and the old level is still needed as the
    // bar's starting point.
    const UpgradeData offer = Data();
    // The callback writes to locals by reference and the result is returned straight afterwards,
    // so this relies on UpgradeMethod calling back before it returns.
    offer.UpgradeMethod(offer, [&](const UpgradeData& next, bool success) {
        upgraded = success;
        if (success) {
            Show(next);
            ProgressBar(offer.Level, next.Level, true);
        }
    });
    return upgraded;
}

engine::Tween UpgradeProgressElement::MoveBar(int startLevel, int targetLevel, bool anim, float stepSeconds) {
    float seconds = anim ? stepSeconds : 0;
    // With a maximum of 5 and a step of 0.2 seconds, an animated move to level 4 takes 0.2, while
    // one to level 5 takes the maxing time, 0.3 by default, as the bar widens alongside.
    if (IsFullAt(targetLevel)) {
        seconds = MaxingTime(anim);
        engine::TweenWidth(*_progressBar->GetComponent<engine::RectTransform>(), _sliderMaxSize, seconds);
    }
    engine::Slider& bar = *_progressBar;
    // An earlier value tween still running would go on writing to the bar and fight with the new
    // one.
    engine::KillTweens(bar);
    bar.SetValue(static_cast<float>(startLevel));
    return engine::TweenValue(bar, bar.Value(), static_cast<float>(targetLevel), seconds,
                              [&bar](float value) { bar.SetValue(value); });
}

void UpgradeMenuItemElement::Describe(engine::Fields& fields) {
    UpgradeProgressElement::Describe(fields);
    fields.Required("priceText", _priceText);
    fields.Required("priceTextContainer", _priceTextContainer);
    fields.Required("freeTextContainer", _freeTextContainer);
    fields.Required("buyButton", _buyButton);
}

void UpgradeMenuItemElement::OnLoaded() {
    _buyButton->Clicked().Subscribe(this, &UpgradeMenuItemElement::UpgradeButtonClicked);
    // Subscribed once for the element's whole life, not per enabling, which is why OnCoinsChanged
    // checks whether the row is active.
    player::StatKeys::CurrencyAmount.Changed().Subscribe(this, &UpgradeMenuItemElement::OnCoinsChanged);
}

void UpgradeMenuItemElement::Show(const UpgradeData& viewData) {
    UpgradeProgressElement::Show(viewData);
    // A price of 0 shows the free container, a price of 1 or more the price container.
    _priceTextContainer->SetActive(viewData.Price > 0);
    _freeTextContainer->SetActive(viewData.Price < 1);
    _priceText->SetText(engine::FormatN0(viewData.Price));
    // Needs the new offer already stored, since it compares that offer's price with the coins.
    EnableBuyButton();
}

void UpgradeMenuItemElement::ProgressBar(int startLevel, int targetLevel, bool anim) {
    MoveBar(startLevel, targetLevel, anim, 0.2F);
    if (IsFullAt(targetLevel)) {
        // At the last level the button is switched off and squeezed to zero width, in the same
        // time as the bar takes to widen.
        _buyButton->SetActive(!Maxed(), {}, anim);
        engine::TweenScale(_buyButton->GetObject(), {0, 1, 1}, MaxingTime(anim));
    }
}

void UpgradeMenuItemElement::OnCoinsChanged() const {
    if (IsActiveAndEnabled()) {
        EnableBuyButton();
    }
}

void UpgradeMenuItemElement::EnableBuyButton() const {
    // With the shop open for business, a price that is too high leads there.
    _buyButton->SetEnable(Data().Price <= player::PlayerData::Instance().CurrencyAmount() ||
                          store::PremiumShopController::IsInitialized());
}

void UpgradeMenuItemElement::UpgradeButtonClicked() {
    const float price = Data().Price;
    // The order matters: at the maximum nothing is tried, and the popup comes only after a failed
    // attempt and with the shop initialised.
    if (!Maxed() && !Upgrade() && store::PremiumShopController::IsInitialized()) {
        // Rounded half to even.
        navigation::Nav::Popup()->Register(
            std::make_shared<store::NotEnoughCoinsPopupParams>(static_cast<int>(std::lrint(price))));
    }
}

void RewardedUpgradeElement::ProgressBar(int startLevel, int targetLevel, bool anim) {
    // SetData comes through here too, with a time of 0, so the completion callback is attached for
    // that move as well and not just after an upgrade.
    MoveBar(startLevel, targetLevel, anim, 0.5F).OnComplete(this, [this] { _progressAnimationCompleted.Raise(); });
}

} // namespace quendrix::progression
