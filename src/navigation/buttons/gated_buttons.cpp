/*
 * Keeps buttons disabled until a condition is met, and shows the player why. The connection and
 * level components react to events after setting a first state, while the timer compares a stored
 * end date with the clock on each update. The level component waits for the widget host to be
 * initialized before it reads the level, and listens for level changes only while its button is
 * locked.
 */
#include "navigation/buttons/gated_buttons.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/time/time_utility.h"
#include "navigation/elements/button_element.h"
#include "navigation/widget_host.h"
#include "stats/player_stats.h"

namespace quendrix::navigation {
namespace {

using engine::DateTime;
using engine::Localization;
using foundation::InternetConnectionController;
using stats::PlayerStats;

constexpr const char* kLevelStat = "Level";

} // namespace

void InternetRequiredButtonBehaviour::Describe(engine::Fields& fields) {
    fields.Required("noInternetIcon", _noInternetIcon);
    fields.Required("buttonElement", _buttonElement);
}

// Existing references are kept, so a second call makes no second icon. The button is settled first
// because the icon becomes its child; if none was set, this object must carry a `ButtonElement`.
void InternetRequiredButtonBehaviour::Validate() {
    if (!_buttonElement) {
        _buttonElement = GetComponent<ButtonElement>();
    }
    if (!_noInternetIcon) {
        _noInternetIcon = &engine::Object::Create("NoInternetIcon", &_buttonElement->GetObject());
        _noInternetIcon->SetActive(false);
        _noInternetIcon->AddComponent<engine::Image>().SetSprite(engine::Sprite::Load("icons/no_internet"));
    }
}

void InternetRequiredButtonBehaviour::OnCreate() {
    // Sets the state at once instead of leaving the button as authored until the connection next
    // changes.
    Apply(InternetConnectionController::HasConnection());
    InternetConnectionController::StatusChanged().Subscribe(this, &InternetRequiredButtonBehaviour::Apply);
}

void InternetRequiredButtonBehaviour::Apply(bool hasConnection) const {
    _noInternetIcon->SetActive(!hasConnection);
    _buttonElement->SetEnable(hasConnection);
}

void LevelRequiredButtonBehaviour::Describe(engine::Fields& fields) {
    fields.Required("requiredLevelText", _requiredLevelText);
    fields.Required("buttonElement", _buttonElement);
    fields.Optional("levelRequirementLocalizationPath", _levelRequirementLocalizationPath);
}

void LevelRequiredButtonBehaviour::OnCreate() {
    WidgetHost::Current().DoAfterInitialized(engine::Bind(this, [this] {
        // Until this is set, `OnLocalize` and `StopWatchingLevel` do nothing, so an earlier enable
        // or disable does not touch the player's stats.
        _initialized = true;
        SetButtonView();
    }));
}

void LevelRequiredButtonBehaviour::OnEnable() {
    // Catches up with a language or level change missed while disabled, as `OnDisable` drops both
    // subscriptions.
    OnLocalize();
    Localization::Changed().Subscribe(this, &LevelRequiredButtonBehaviour::OnLocalize);
}

void LevelRequiredButtonBehaviour::OnDisable() {
    StopWatchingLevel();
    Localization::Changed().Unsubscribe(this, &LevelRequiredButtonBehaviour::OnLocalize);
}

bool LevelRequiredButtonBehaviour::IsMet() const {
    // The bound is inclusive: with a requirement of 5, level 4 is locked and level 5 is not.
    return PlayerStats::Get<int>(kLevelStat) >= LevelRequirement();
}

void LevelRequiredButtonBehaviour::SetButtonView() {
    // This method runs again on each enabling and language change. Unsubscribing first keeps the
    // level subscriptions from piling up.
    StopWatchingLevel();
    if (IsMet()) {
        UnlockButton();
    } else {
        LockButton();
        PlayerStats::Stat(kLevelStat).Changed().Subscribe(this, &LevelRequiredButtonBehaviour::OnLevelUp);
    }
}

void LevelRequiredButtonBehaviour::LockButton() {
    _buttonElement->SetEnable(false);
    // The label gets the finished text, not the term: the next locked button sets the parameter to its own level.
    Localization::SetSharedParameter("Level", std::to_string(LevelRequirement()));
    _requiredLevelText->SetText(Localization::Translate(_levelRequirementLocalizationPath));
    _requiredLevelText->GetObject().SetActive(true);
}

void LevelRequiredButtonBehaviour::UnlockButton() {
    _buttonElement->SetEnable(true);
    _requiredLevelText->GetObject().SetActive(false);
}

void LevelRequiredButtonBehaviour::OnLocalize() {
    if (_initialized) {
        SetButtonView();
    }
}

void LevelRequiredButtonBehaviour::OnLevelUp() {
    // Level changes below the requirement leave the view alone. Once it is met, `SetButtonView`
    // unlocks the button and stops watching.
    if (IsMet()) {
        SetButtonView();
    }
}

void LevelRequiredButtonBehaviour::StopWatchingLevel() {
    if (_initialized) {
        PlayerStats::Stat(kLevelStat).Changed().Unsubscribe(this, &LevelRequiredButtonBehaviour::OnLevelUp);
    }
}

void TimerEnablerButtonBehaviour::Describe(engine::Fields& fields) {
    fields.Required("timerEndDateKey", _timerEndDateKey);
    fields.Required("timerDurationKey", _timerDurationKey);
    fields.Required("button", _button);
    fields.Required("remainingTimeText", _remainingTimeText);
    fields.Optional("lockKey", _lockKey);
}

void TimerEnablerButtonBehaviour::OnEnable() {
    // The length falls back to 0 hours if the setting is absent, so the countdown is over almost
    // at once. With 0.5, enabling at 10:00 stores 10:30.
    const float hours = WidgetHost::Current().RemoteFloat(_timerDurationKey, 0);
    PlayerStats::Set(_timerEndDateKey, DateTime::UtcNow().AddHours(hours));
    ShowCountdown(true);
}

void TimerEnablerButtonBehaviour::OnUpdate() {
    const engine::TimeSpan remaining = PlayerStats::Get<DateTime>(_timerEndDateKey) - DateTime::UtcNow();
    // At exactly zero the text is still written; only a negative rest ends the countdown.
    if (remaining.TotalSeconds() < 0) {
        // Leads to `OnDisable`, which releases the button and hides the text.
        SetEnabled(false);
    } else {
        _remainingTimeText->SetText(foundation::TimeUtility::ToFormattedString(remaining));
    }
}

void TimerEnablerButtonBehaviour::OnDisable() {
    ShowCountdown(false);
}

void TimerEnablerButtonBehaviour::ShowCountdown(bool counting) const {
    // Locks and releases under the same key, so `LockKey()` must give the same result for both
    // calls.
    _button->SetEnable(!counting, LockKey());
    _remainingTimeText->GetObject().SetActive(counting);
}

} // namespace quendrix::navigation
