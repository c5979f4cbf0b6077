#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
} // namespace quendrix::engine

/// Components that hold a `ButtonElement` disabled while a condition lasts. The connection and the level both use the
/// default key, so one button must not have both.
namespace quendrix::navigation {

class ButtonElement;

/// Disables its button, and shows an icon, while the device is offline.
class InternetRequiredButtonBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Fills in what is missing, for a component added by code: this object's button, and a new hidden icon.
    void Validate();

private:
    void OnCreate() override;
    void Apply(bool hasConnection) const;

    engine::Ref<engine::Object> _noInternetIcon;
    engine::Ref<ButtonElement> _buttonElement;
};

/// Disables its button, and says why, until the player has reached a level.
class LevelRequiredButtonBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The first level at which the button works.
    virtual int LevelRequirement() const = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetButtonView();
    /// A subclass calls these first, and then restyles the button.
    virtual void UnlockButton();
    virtual void LockButton();

    engine::Ref<engine::Label> _requiredLevelText;
    engine::Ref<ButtonElement> _buttonElement;

private:
    bool IsMet() const;
    void OnLocalize();
    void OnLevelUp();
    void StopWatchingLevel();

    std::string _levelRequirementLocalizationPath = "InGameTextsFetch/NewRequirementText";
    bool _initialized = false;
};

/// Disables its button for a countdown on the calendar's clock. Enabling it starts the whole countdown afresh; at the
/// end it disables itself.
class TimerEnablerButtonBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ShowCountdown(bool counting) const;
    std::string LockKey() const { return _lockKey.empty() ? std::to_string(Id()) + "Timer" : _lockKey; }

    /// Names the stored date at which the countdown ends.
    std::string _timerEndDateKey;
    /// Names the remote setting that holds its length in hours.
    std::string _timerDurationKey;
    engine::Ref<ButtonElement> _button;
    engine::Ref<engine::Label> _remainingTimeText;
    std::string _lockKey;
};

} // namespace quendrix::navigation
