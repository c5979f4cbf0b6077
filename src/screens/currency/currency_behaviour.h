#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "navigation/kiv_number.h"

namespace quendrix::engine {
class Image;
}

namespace quendrix::screens {

/// Shows the player's coins, and counts to the new amount when they change. Switched on, it always shows the stored
/// amount at once.
class CurrencyBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows an amount without counting.
    void SetCurrency(float coin);
    /// Counts from what is shown.
    virtual void UpdateCurrency(float to);
    /// Does nothing before the counter's object has been switched on.
    void UpdateCurrency(float from, float to);
    void SetCurrencySprite(engine::SpritePtr sprite);

protected:
    void OnDisable() override;

    /// The amount that it was last set to or sent towards.
    float LastDisplayedCoin() const { return _lastDisplayedCoin; }
    const navigation::KivNumber& Counter() const { return *_currencyPanNumber; }

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { _currencyPanNumber->Update(); }

    void OnCurrencyChanged();
    void BringToFront();
    void OnFrontCountFinished();

    engine::Ref<engine::Label> _currencyText;
    engine::Ref<engine::Image> _currencyImage;
    /// Treats catching up, when it is switched on, as a change.
    bool _updateOnEnable = false;
    /// Draws it over everything while it counts.
    bool _updateSortingWhenAnimating = false;

    std::optional<navigation::KivNumber> _currencyPanNumber;
    float _lastDisplayedCoin = 0;
    bool _isCreated = false;
};

/// A coin counter that is heard while it counts, and that keeps the shop's amount in step.
class DynamicCurrencyBehaviour : public CurrencyBehaviour {
public:
    /// Both carry the seconds of a count.
    static engine::Event<float>& CurrencyChangeStarted();
    static engine::Event<float>& CurrencyElementDisabled();

    using CurrencyBehaviour::UpdateCurrency;
    void UpdateCurrency(float amount) override;

private:
    void OnDisable() override;
};

/// A panel that lets others drive its coin counter.
class IHasCurrencyElement {
public:
    virtual ~IHasCurrencyElement() = default;
    virtual DynamicCurrencyBehaviour& CurrencyElement() const = 0;
};

} // namespace quendrix::screens
