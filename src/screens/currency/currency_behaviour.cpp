/*
 * Shows the player's stored coins in a label and counts towards each new amount. OnLoaded creates
 * the counter that the other methods use, so it has to run first. Between OnEnable and OnDisable a
 * change of the stored amount leads through OnCurrencyChanged to UpdateCurrency. The last
 * displayed amount is the target of the latest such count, even while the label is still on its
 * way there. The dynamic variant also announces its counts through events that carry a duration.
 */
#include "screens/currency/currency_behaviour.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "player/player_data.h"
#include "screens/currency/coin_counter.h"

namespace quendrix::screens {
namespace {

constexpr int kFrontSortingOrder = 1500;
constexpr float kSecondsInFrontAfterCount = 0.1F;

// One pair for all dynamic elements; the events do not tell which element raised them.
struct DynamicCurrencyEvents {
    engine::Event<float> changeStarted;
    engine::Event<float> elementDisabled;
};

float StoredCoins() {
    return player::PlayerData::Instance().CurrencyAmount();
}

} // namespace

void CurrencyBehaviour::Describe(engine::Fields& fields) {
    fields.Required("currencyText", _currencyText);
    fields.Required("currencyImage", _currencyImage);
    fields.Optional("updateOnEnable", _updateOnEnable);
    fields.Optional("updateSortingWhenAnimating", _updateSortingWhenAnimating);
}

void CurrencyBehaviour::OnLoaded() {
    _currencyPanNumber = MakeCoinCounter(_currencyText);
}

void CurrencyBehaviour::OnCreate() {
    // Lets the two-amount UpdateCurrency through from here on.
    _isCreated = true;
    _updateOnEnable ? UpdateCurrency(StoredCoins()) : SetCurrency(StoredCoins());
}

void CurrencyBehaviour::OnEnable() {
    player::StatKeys::CurrencyAmount.Changed().Subscribe(this, &CurrencyBehaviour::OnCurrencyChanged);
    // Rounded first, so a change from 10.2 to 10.4 does not start a count.
    if (_updateOnEnable && std::nearbyint(_lastDisplayedCoin) != std::nearbyint(StoredCoins())) {
        UpdateCurrency(StoredCoins());
    } else {
        SetCurrency(StoredCoins());
    }
    _currencyPanNumber->ClearAllAnimations();
}

void CurrencyBehaviour::OnDisable() {
    player::StatKeys::CurrencyAmount.Changed().Unsubscribe(this, &CurrencyBehaviour::OnCurrencyChanged);
}

void CurrencyBehaviour::OnCurrencyChanged() {
    UpdateCurrency(StoredCoins());
}

void CurrencyBehaviour::SetCurrency(float coin) {
    _lastDisplayedCoin = coin;
    _currencyPanNumber->ClearAllAnimations();
    _currencyPanNumber->SetCurrent(WholeCoins(coin));
    _currencyText->SetText(engine::FormatN0(coin));
}

void CurrencyBehaviour::UpdateCurrency(float to) {
    engine::Log::Info("Updating currency on regular Currency Behaviour. Firing CurrencyChangeStarted event.");
    _currencyPanNumber->ClearAllAnimations();
    _currencyPanNumber->ChangeTo(WholeCoins(to));
    // Stored at once, not when the count ends, so later comparisons use the target.
    _lastDisplayedCoin = to;
    if (_updateSortingWhenAnimating) {
        BringToFront();
    }
}

// Ignored before OnCreate. It plays a count between given amounts and leaves the last displayed
// amount as it was.
void CurrencyBehaviour::UpdateCurrency(float from, float to) {
    if (_isCreated) {
        CountCoins(*_currencyPanNumber, from, to);
    }
}

void CurrencyBehaviour::SetCurrencySprite(engine::SpritePtr sprite) {
    _currencyImage->SetSprite(std::move(sprite));
}

void CurrencyBehaviour::BringToFront() {
    // A canvas still there from an earlier count is used again.
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        canvas = &GetObject().AddComponent<engine::Canvas>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kFrontSortingOrder);

    engine::Event<>& finished = _currencyPanNumber->AnimationFinished();
    // Counts can follow each other before one finishes; removing the handler first keeps it
    // subscribed once.
    finished.Unsubscribe(this, &CurrencyBehaviour::OnFrontCountFinished);
    finished.Subscribe(this, &CurrencyBehaviour::OnFrontCountFinished);
}

void CurrencyBehaviour::OnFrontCountFinished() {
    // Serves one count; BringToFront subscribes it again for the next.
    _currencyPanNumber->AnimationFinished().Unsubscribe(this, &CurrencyBehaviour::OnFrontCountFinished);
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        // The id in the name gives each element its own timer, and a count that finishes within
        // the delay replaces the pending removal.
        foundation::CoroutineController::DoAfterGivenTime(
            kSecondsInFrontAfterCount, engine::Bind(canvas, &engine::Canvas::Remove),
            "CoinAnimationFinished" + std::to_string(Id()), /*overrideIfExists=*/true);
    }
}

engine::Event<float>& DynamicCurrencyBehaviour::CurrencyChangeStarted() {
    return engine::State<DynamicCurrencyEvents>().changeStarted;
}

engine::Event<float>& DynamicCurrencyBehaviour::CurrencyElementDisabled() {
    return engine::State<DynamicCurrencyEvents>().elementDisabled;
}

void DynamicCurrencyBehaviour::UpdateCurrency(float amount) {
    // An unchanged amount raises no event and starts no count.
    if (LastDisplayedCoin() == amount) {
        return;
    }
    // Must come before the base call, which overwrites the last displayed amount. Going from 10 to
    // 50 announces the increase time, and going back the decrease time.
    CurrencyChangeStarted().Raise(LastDisplayedCoin() < amount ? Counter().IncreaseTime() : Counter().DecreaseTime());
    CurrencyBehaviour::UpdateCurrency(amount);
    player::PlayerData::Instance().SetPremiumShopDisplayCoins(amount);
    engine::Log::Info("Updating currency on Dynamic Currency Behaviour. Firing CurrencyChangeStarted event.");
}

void DynamicCurrencyBehaviour::OnDisable() {
    // The base unsubscribes first, so a listener that changes the coins no longer starts a count
    // here.
    CurrencyBehaviour::OnDisable();
    CurrencyElementDisabled().Raise(Counter().IncreaseTime());
}

} // namespace quendrix::screens
