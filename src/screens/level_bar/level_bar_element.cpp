/*
 * Shows the wins within a level as a filled bar and animates the change that a match brings.
 * SetValues sets the starting point, then ApplyResult either plays a gain at once or lets the
 * slice at stake blink until the countdown ends and the loss is played. Both ways lead through
 * PlayLevelBarAnimation to the Animate routine, and OnLevelBarAnimationFinished reports the
 * outcome. The events are static, so a listener hears of each bar and not of a chosen one.
 * Disabling the bar hides its root, so SetValues has to be called again before the next showing.
 */
#include "screens/level_bar/level_bar_element.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "engine/core/state.h"
#include "engine/tween/tween_wait.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"

namespace quendrix::screens {
namespace {

using ads::RewardedButtonWithFillElement;
using engine::Ease;
using engine::Vec3;

constexpr float kRaisedScale = 1.1F;
constexpr engine::Color kAtStakeColor{1, 0, 0, 1};

struct LevelBarEvents {
    engine::Event<> levelingUp;
    engine::Event<> animationStarted;
    engine::Event<int> animationFinished;
    engine::Event<> endArrowSynched;
    engine::Event<> levelUp;
};

int RequiredWins(int level) {
    return match::GameController::Instance()->GetRequiredWinCountForLevel(level);
}

// Clamped, so that a surplus of wins fills the bar and no more: 5 of 4 gives 1, and -1 of 4 gives
// 0. The division needs a required count above zero.
float Share(int wins, int required) {
    return static_cast<float>(std::clamp(wins, 0, required)) / static_cast<float>(required);
}

} // namespace

engine::Event<>& LevelBarElement::LevelingUp() {
    return engine::State<LevelBarEvents>().levelingUp;
}

engine::Event<>& LevelBarElement::LevelBarAnimationStarted() {
    return engine::State<LevelBarEvents>().animationStarted;
}

engine::Event<int>& LevelBarElement::LevelBarAnimationFinished() {
    return engine::State<LevelBarEvents>().animationFinished;
}

engine::Event<>& LevelBarElement::EndArrowSynched() {
    return engine::State<LevelBarEvents>().endArrowSynched;
}

engine::Event<>& LevelBarElement::LevelUp() {
    return engine::State<LevelBarEvents>().levelUp;
}

void LevelBarElement::Describe(engine::Fields& fields) {
    fields.Required("fillImage", _levelBarFillImage);
    fields.Required("fillImageMask", _levelBarFillImageMask);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("currentLevelText", _currentLevelText);
    fields.Required("nextLevelText", _nextLevelText);
    fields.Required("slice", _sliceSpriteObject);
    fields.Required("root", _levelBarParentObject);
}

void LevelBarElement::OnLoaded() {
    // Noted at load, before a blink can tint the fill, because ResetFillImage returns to this
    // colour.
    _levelBarInitialColor = _levelBarFillImage->Color();
}

void LevelBarElement::OnEnable() {
    _decreaseOnceInLifetime = false;
}

void LevelBarElement::OnDisable() {
    RewardedButtonWithFillElement::CountDownFinished().Unsubscribe(this, &LevelBarElement::OnCountDownFinished);
    ResetFillImage();
    // Tweens outlast a switch-off, and these would go on moving the bar when it is next shown.
    engine::KillTweens(*_levelBarFillImage);
    // Together with the flag and the scale below, this clears what an animation cut short would
    // leave behind, such as a root still raised to 1.1.
    engine::KillTweens(*_levelBarParentObject);
    _isAnimating = false;
    _levelBarParentObject->SetLocalScale(Vec3(1));
    _levelBarParentObject->SetActive(false);
}

void LevelBarElement::SetValues(int playerLevel, int currentWinCount) {
    _playerLevel = playerLevel;
    _initialWinCount = currentWinCount;
    _nextLevelRequiredWinCount = RequiredWins(playerLevel);
    ShowLevel(playerLevel);
    _levelBarFillImage->SetFillAmount(Share(currentWinCount, _nextLevelRequiredWinCount));
    _levelBarFillImageMask->SetFillAmount(0);

    // SetValues may run several times while the bar is shown. Unsubscribing first leaves a single
    // subscription, so that one countdown drains one win.
    engine::Event<>& countDownFinished = RewardedButtonWithFillElement::CountDownFinished();
    countDownFinished.Unsubscribe(this, &LevelBarElement::OnCountDownFinished);
    countDownFinished.Subscribe(this, &LevelBarElement::OnCountDownFinished);
    _levelBarParentObject->SetActive(true);
}

void LevelBarElement::ShowLevel(int level) {
    _currentLevelText->SetText(std::to_string(level));
    _nextLevelText->SetText(std::to_string(level + 1));
    DestroySliceObjects();
    InstantiateSliceObjects(level);
}

void LevelBarElement::InstantiateSliceObjects(int level) {
    const int slices = RequiredWins(level);
    engine::Object& fill = _levelBarFillImage->GetObject();
    const float width = engine::RectTransform::Of(fill).Width();
    // Dividers stand between slices, so there is one fewer than there are wins. A fill 200 wide
    // with 4 wins gets three, at -50, 0 and 50 from its middle; a level of one win gets none.
    for (int slice = 1; slice < slices; ++slice) {
        engine::Object& divider = _sliceSpriteObject.Instantiate(&fill);
        engine::RectTransform::Of(divider).SetAnchoredPosition({width * (Share(slice, slices) - 0.5F), 0});
        _sliceObjects.emplace_back(&divider);
    }
}

void LevelBarElement::DestroySliceObjects() {
    // The list is emptied before the first divider is destroyed, so it holds no reference to an
    // object on its way out.
    for (const auto& divider : std::exchange(_sliceObjects, {})) {
        divider->Destroy();
    }
}

void LevelBarElement::ApplyResult(int diff) {
    _levelBarFillImageMask->SetFillAmount(0);
    if (diff != 0 && diff != kLoss) {
        PlayLevelBarAnimation(diff, _nextLevelRequiredWinCount, /*forceDisableAnimation=*/false);
        return;
    }
    // The mask covers all but the last win. With 2 wins of 4 the fill reaches 0.5 and the mask
    // 0.25, so only the second slice is seen to blink. Without wins there is nothing to lose, and
    // no blink.
    if (diff == kLoss && _initialWinCount > 0) {
        _levelBarFillImageMask->SetFillAmount(Share(_initialWinCount - 1, _nextLevelRequiredWinCount));
        _levelBarColorTween = engine::TweenColor(*_levelBarFillImage, kAtStakeColor, 0.5F);
        _levelBarColorTween.SetEase(Ease::Linear).InRealTime().Loop(engine::Tween::kForever, engine::LoopType::Yoyo);
    }
    // Listeners get a finish here without a start before it. The special value tells them that
    // nothing was played, and the loss itself may still follow.
    OnLevelBarAnimationFinished(kNotAnimated);
}

void LevelBarElement::PlayLevelBarAnimation(int diff, int nextProgress, bool forceDisableAnimation) {
    // After a played loss this skips gains as well, until OnEnable clears the flag. The finish is
    // still raised, so whoever waits for it is not left hanging.
    if (forceDisableAnimation || _decreaseOnceInLifetime) {
        OnLevelBarAnimationFinished(kSkipped);
        return;
    }
    _isAnimating = true;
    // A full share is exactly 1, since the clamped count is then divided by itself: 3 wins of 4
    // and a gain of 1 give 4 / 4. The comparisons with 1 here and in Animate rely on that.
    const float target = Share(_initialWinCount + diff, nextProgress);
    if (target >= 1) {
        LevelingUp().Raise();
    }
    LevelBarAnimationStarted().Raise();
    StartRoutine(Animate(diff, target));
}

// Waits, raises the bar, moves the fill and lowers the bar again, in a little over two seconds.
// Each wait and tween runs in real time, so the game's time scale does not stretch it.
engine::Routine LevelBarElement::Animate(int diff, float target) {
    using engine::WaitForTween;
    engine::Object& root = *_levelBarParentObject;
    co_await engine::WaitForRealSeconds(0.5);
    co_await WaitForTween(engine::TweenScale(root, Vec3(kRaisedScale), 0.3F).SetEase(Ease::OutBack).InRealTime());
    co_await engine::WaitForRealSeconds(0.1);
    co_await WaitForTween(engine::TweenFill(*_levelBarFillImage, target, 1).InRealTime());
    co_await WaitForTween(engine::TweenScale(root, Vec3(1), 0.2F).SetEase(Ease::OutBack).InRealTime());

    OnLevelBarAnimationFinished(diff);
    if (target >= 1) {
        // The order matters to the arrow. The fill is emptied before EndArrowSynched, so the
        // arrow's last snap lands at the left end, and the new level's slices are in place before
        // LevelUp is raised.
        _levelBarFillImage->SetFillAmount(0);
        EndArrowSynched().Raise();
        ShowLevel(_playerLevel + 1);
        LevelUp().Raise();
    }
}

void LevelBarElement::OnLevelBarAnimationFinished(int diff) {
    _isAnimating = false;
    // Set before the event is raised, so a handler that asks for another animation after a loss is
    // already refused. The values for skipped and not animated are not negative and leave the flag
    // alone.
    _decreaseOnceInLifetime = _decreaseOnceInLifetime || diff < 0;
    LevelBarAnimationFinished().Raise(diff);
}

void LevelBarElement::ResetFillImage() {
    _levelBarColorTween.Kill();
    _levelBarFillImage->SetColor(_levelBarInitialColor);
}

void LevelBarElement::OnCountDownFinished() {
    // The blink ends first, so the fill drains in its normal colour. With 2 wins of 4 it goes from
    // 0.5 to 0.25; with none, no animation plays and no finish is raised.
    ResetFillImage();
    if (_initialWinCount != 0) {
        PlayLevelBarAnimation(kLoss, _nextLevelRequiredWinCount, /*forceDisableAnimation=*/false);
    }
}

float LevelBarElement::ArrowPos() const {
    const float width = engine::RectTransform::Of(_levelBarFillImage->GetObject()).Width();
    // The root's scale is included because the arrow lies outside the root and does not grow with
    // it. A width of 200, a scale of 1.1 and a fill of 0.75 give 55; an empty bar gives a negative
    // value.
    return width * _levelBarParentObject->LocalScale().x * (_levelBarFillImage->FillAmount() - 0.5F);
}

} // namespace quendrix::screens
