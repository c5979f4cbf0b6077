#pragma once

#include "navigation/buttons/gated_buttons.h"

namespace quendrix::leaderboards {

/// The menu's League button. Its caption names the level that opens it, and from then on the League.
class LevelRequiredLeaderboardButton final : public navigation::LevelRequiredButtonBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    int LevelRequirement() const override;

private:
    void OnCreate() override;
    void UnlockButton() override;
    void LockButton() override;

    engine::Ref<engine::Object> _buttonImage;
    /// How far the picture moves aside for the lock.
    engine::Vec2 _imagePositionChangeAmount{0};
    engine::Vec3 _buttonImageDefaultPosition{0};
};

} // namespace quendrix::leaderboards
