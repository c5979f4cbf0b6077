#pragma once

#include <optional>

#include "engine/core/color.h"
#include "match/cameras/game_camera.h"
#include "navigation/kiv_number.h"
#include "screens/level_bar/level_bar_element.h"

namespace quendrix::engine {
class Image;
class Label;
class VirtualCamera;
} // namespace quendrix::engine

namespace quendrix::coinrush {

class CoinRushCharacterController;

/// The coins earned in the run, counted up as they come: "+7 " below ten, "+1.5k" from there on.
class CrEarnedCoinElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// What "+n" looks like.
    static std::string Format(double value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { _counter->Update(); }
    void OnEarnedCoinChanged(int total);

    engine::Ref<engine::Label> _incrementedRewardText;
    std::optional<navigation::KivNumber> _counter;
};

/// The whole seconds left in the run.
class CrRemainingTimeElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Label> _remainingTimeText;
};

/// The bots knocked over since the panel was shown.
class CoinRushKnockOutCountElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    int Count() const { return _knockDownCount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnKnockDown(CoinRushCharacterController& knocked, CoinRushCharacterController& knocker);

    engine::Ref<engine::Label> _knockDownCountText;
    int _knockDownCount = 0;
};

/// The result panel's level bar when the run is offered: the finished level, with the run in place of its reward.
class CoinRushLevelBarPlaceHolderElement final : public screens::LevelBarElement {
public:
    void Describe(engine::Fields& fields) override;

    void Set(int level, int winCount);

private:
    engine::Ref<engine::Image> _nextLevelBgImage;
    engine::Color _fillColor = engine::kWhite;
};

/// The run's camera: it follows and looks at whatever carries the camera target.
class CoinRushCamera final : public match::IGameCamera {
public:
    void Describe(engine::Fields& fields) override;

    match::CameraTarget PrimaryTarget() const override { return {0, _followTarget}; }
    void SetPrimaryTarget(const match::CameraTarget& target) override;
    engine::Object* BallTransform() const override { return _ballTransform.Get(); }
    void SetBallTransform(engine::Object* ball) override { _ballTransform = ball; }
    engine::Object* LookTarget() const override { return _lookTarget.Get(); }
    void SetLookTarget(engine::Object* target) override;
    bool Enabled() const override;
    void SetCameraEnabled(bool enabled) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<engine::Object> _lookTarget;
    engine::Ref<engine::Object> _followTarget;
    engine::Ref<engine::Object> _ballTransform;
};

} // namespace quendrix::coinrush
