/*
 * Drives the small displays shown during a run, and its camera. The coin and knock-out displays
 * react to events they subscribe to while enabled, whereas the clock asks the scene's current run
 * for its time at every update. The camera component passes its targets on to a virtual camera and
 * remembers them for its getters.
 */
#include "coinrush/screens/coin_rush_elements.h"

#include <cmath>
#include <string>

#include "coinrush/characters/coin_rush_character_controller.h"
#include "coinrush/coin_rush_controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/text/number_extensions.h"
#include "match/scene_controller.h"

namespace quendrix::coinrush {
namespace {

constexpr float kCountUpSeconds = 0.5F;
constexpr float kCountDownSeconds = 1;
constexpr int kUpdateInterval = 1;

} // namespace

void CrEarnedCoinElement::Describe(engine::Fields& fields) {
    fields.Required("incrementedRewardText", _incrementedRewardText);
}

// The counter also passes through values between whole coins, and below ten the cast cuts the
// fraction off: 7.8 gives "+7 ". From 10 on the shared formatter decides the text, without the
// trailing space.
std::string CrEarnedCoinElement::Format(double value) {
    if (value < 10) {
        return "+" + std::to_string(static_cast<long long>(value)) + " ";
    }
    return "+" + foundation::GetFormattedValue(value);
}

void CrEarnedCoinElement::OnCreate() {
    // OnUpdate uses the counter without a check, so it has to exist before the first update.
    _counter.emplace(_incrementedRewardText, &Format, kCountUpSeconds, kCountDownSeconds, kUpdateInterval);
}

void CrEarnedCoinElement::OnEnable() {
    // Text and counter both go back to zero before the subscription, so a second showing does not
    // start from the last run's total.
    _incrementedRewardText->SetText(Format(0));
    _counter->SetCurrent(0);
    CoinRushController::EarnedCoinChanged().Subscribe(this, &CrEarnedCoinElement::OnEarnedCoinChanged);
}

void CrEarnedCoinElement::OnDisable() {
    CoinRushController::EarnedCoinChanged().Unsubscribe(this, &CrEarnedCoinElement::OnEarnedCoinChanged);
}

void CrEarnedCoinElement::OnEarnedCoinChanged(int total) {
    // The event carries the total, so it serves directly as the new target.
    _counter->ChangeTo(total);
}

void CrRemainingTimeElement::Describe(engine::Fields& fields) {
    fields.Required("remainingTimeText", _remainingTimeText);
}

// Without a scene or a run the label keeps its last text. With one, 3.5 shows 4, 2.5 shows 2 and
// 0.4 shows 0.
void CrRemainingTimeElement::OnUpdate() {
    const match::SceneController* scene = match::SceneController::Instance();
    const CoinRushController* run = scene != nullptr ? scene->CoinRushController() : nullptr;
    if (run != nullptr) {
        // Halves go to the even neighbour; a clock that overshot its end shows 0.
        const float seconds = std::max(std::nearbyint(run->RemainingTime()), 0.0F);
        _remainingTimeText->SetText(std::to_string(static_cast<int>(seconds)));
    }
}

void CoinRushKnockOutCountElement::Describe(engine::Fields& fields) {
    fields.Required("knockDownCountText", _knockDownCountText);
}

void CoinRushKnockOutCountElement::OnEnable() {
    // The element keeps its own tally of notifications, apart from the run's coins, and starts it
    // afresh each time it is enabled.
    _knockDownCount = 0;
    _knockDownCountText->SetText("0");
    CoinRushCharacterController::RagdolledNotification().Subscribe(this, &CoinRushKnockOutCountElement::OnKnockDown);
}

void CoinRushKnockOutCountElement::OnDisable() {
    CoinRushCharacterController::RagdolledNotification().Unsubscribe(this, &CoinRushKnockOutCountElement::OnKnockDown);
}

void CoinRushKnockOutCountElement::OnKnockDown(CoinRushCharacterController& /*knocked*/,
                                               CoinRushCharacterController& /*knocker*/) {
    ++_knockDownCount;
    _knockDownCountText->SetText(std::to_string(_knockDownCount));
}

void CoinRushLevelBarPlaceHolderElement::Describe(engine::Fields& fields) {
    LevelBarElement::Describe(fields);
    fields.Required("nextLevelBgImage", _nextLevelBgImage);
    fields.Optional("fillColor", _fillColor);
}

void CoinRushLevelBarPlaceHolderElement::Set(int level, int winCount) {
    SetValues(level, winCount);
    // Done after SetValues, so the hidden icon and the fill colour hold whatever that call did to
    // them.
    RewardIcon().SetActive(false);
    _nextLevelBgImage->SetColor(_fillColor);
}

void CoinRushCamera::Describe(engine::Fields& fields) {
    fields.Required("camera", _camera);
}

// Only the transform of the target is kept; PrimaryTarget() hands it back with 0 as its first
// value.
void CoinRushCamera::SetPrimaryTarget(const match::CameraTarget& target) {
    _camera->SetFollow(target.transform);
    _followTarget = target.transform;
}

void CoinRushCamera::SetLookTarget(engine::Object* target) {
    _camera->SetLookAt(target);
    _lookTarget = target;
}

bool CoinRushCamera::Enabled() const {
    return _camera->IsEnabled();
}

// Switches the virtual camera alone and not this component, so Enabled() reports the camera's
// state and can differ from the component's.
void CoinRushCamera::SetCameraEnabled(bool enabled) {
    _camera->SetEnabled(enabled);
}

void CoinRushCamera::OnEnable() {
    _camera->SetEnabled(true);
}

void CoinRushCamera::OnDisable() {
    _camera->SetEnabled(false);
}

} // namespace quendrix::coinrush
