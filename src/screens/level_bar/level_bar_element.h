#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::screens {

/// The way through a level, as a bar with a slice for each win that it takes. It runs in real time.
/// Its owner gives it its values each time it is shown; the template is `screens/level_bar/level_bar`.
class LevelBarElement : public engine::Component {
public:
    /// What `LevelBarAnimationFinished` carries: the change that was played, or why none was.
    static constexpr int kGain = 1;
    static constexpr int kLoss = -1;
    static constexpr int kSkipped = 0;
    static constexpr int kNotAnimated = 5;

    /// The win that completes a level raises all five, in this order.
    static engine::Event<>& LevelingUp();
    static engine::Event<>& LevelBarAnimationStarted();
    static engine::Event<int>& LevelBarAnimationFinished();
    static engine::Event<>& EndArrowSynched();
    static engine::Event<>& LevelUp();

    void Describe(engine::Fields& fields) override;

    void SetValues(int playerLevel, int currentWinCount);
    /// Plays a gain. For a loss it only makes the slice at stake blink, since a rematch may still save it.
    void ApplyResult(int diff);
    /// Fills or drains by `diff` wins out of `nextProgress`. Once a loss has played, it skips until it is shown anew.
    void PlayLevelBarAnimation(int diff, int nextProgress, bool forceDisableAnimation);
    /// Ends the blinking.
    void ResetFillImage();
    /// The offer of a rematch has lapsed, and the slice at stake is lost.
    void OnCountDownFinished();

    bool IsAnimating() const { return _isAnimating; }
    /// How far the edge of the fill is from the middle of the bar, in the units of the root's parent.
    float ArrowPos() const;

protected:
    engine::Object& RewardIcon() const { return *_rewardIcon; }

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowLevel(int level);
    void InstantiateSliceObjects(int level);
    void DestroySliceObjects();
    engine::Routine Animate(int diff, float target);
    void OnLevelBarAnimationFinished(int diff);

    engine::Ref<engine::Image> _levelBarFillImage;
    /// Lies over the fill and covers the wins that are safe.
    engine::Ref<engine::Image> _levelBarFillImageMask;
    engine::Ref<engine::Object> _rewardIcon;
    engine::Ref<engine::Label> _currentLevelText;
    engine::Ref<engine::Label> _nextLevelText;
    engine::Template _sliceSpriteObject;
    engine::Ref<engine::Object> _levelBarParentObject;

    std::vector<engine::Ref<engine::Object>> _sliceObjects;
    int _playerLevel = 1;
    int _initialWinCount = 0;
    int _nextLevelRequiredWinCount = 1;
    bool _decreaseOnceInLifetime = false;
    bool _isAnimating = false;
    engine::Color _levelBarInitialColor;
    engine::Tween _levelBarColorTween;
};

} // namespace quendrix::screens
