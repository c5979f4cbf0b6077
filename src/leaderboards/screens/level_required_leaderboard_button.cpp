/*
 * Moves the League button's picture aside while the button is locked and back when it opens, when
 * the caption also changes to the League's own text. Both positions are reckoned from the one that
 * OnCreate saves.
 */
#include "leaderboards/screens/level_required_leaderboard_button.h"

#include "engine/ui/label.h"
#include "player/config/game_config.h"

namespace quendrix::leaderboards {

void LevelRequiredLeaderboardButton::Describe(engine::Fields& fields) {
    LevelRequiredButtonBehaviour::Describe(fields);
    fields.Required("buttonImage", _buttonImage);
    fields.Required("imagePositionChangeAmount", _imagePositionChangeAmount);
}

int LevelRequiredLeaderboardButton::LevelRequirement() const {
    return player::GameConfig::Instance().LeaderboardLevelRequirement;
}

void LevelRequiredLeaderboardButton::OnCreate() {
    // Read before the base's OnCreate, as locking or unlocking needs it from the first call on.
    _buttonImageDefaultPosition = _buttonImage->LocalPosition();
    LevelRequiredButtonBehaviour::OnCreate();
}

void LevelRequiredLeaderboardButton::UnlockButton() {
    LevelRequiredButtonBehaviour::UnlockButton();
    _requiredLevelText->SetTerm("LeagueTexts/LeagueText");
    _requiredLevelText->GetObject().SetActive(true);
    _buttonImage->SetLocalPosition(_buttonImageDefaultPosition);
}

void LevelRequiredLeaderboardButton::LockButton() {
    LevelRequiredButtonBehaviour::LockButton();
    // Added to the saved position and not to the current one, so locking twice moves it once.
    _buttonImage->SetLocalPosition(_buttonImageDefaultPosition + engine::Vec3(_imagePositionChangeAmount, 0));
}

} // namespace quendrix::leaderboards
