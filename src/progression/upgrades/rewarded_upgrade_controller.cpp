/*
 * Counts matches played without an upgrade and, once there are enough, registers a popup with a
 * free upgrade. Each match start arms a handler for that match's end, which raises the counter,
 * and an upgrade sets the counter back to 0. A level-up arms a second handler, which waits for the
 * main menu panel, disarms itself and then checks whether an offer is due. The counter lives in
 * the player's record; the static methods pick the offer from the upgrades at the lowest level.
 */
#include "progression/upgrades/rewarded_upgrade_controller.h"

#include "engine/core/random.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/upgrades/rewarded_upgrade_popup.h"

namespace quendrix::progression {

using match::MatchController;
using navigation::Nav;
using player::GameConfig;
using player::PlayerData;

RewardedUpgradeController::RewardedUpgradeController() {
    match::GameController::Instance()->DoAfterInitialized(engine::Bind(this, &RewardedUpgradeController::Initialize));
}

void RewardedUpgradeController::Initialize() {
    // Read once at this point: if the offer is switched off now, nothing is subscribed and no
    // matches are counted by this object.
    if (!GameConfig::Instance().RewardedUpgradeEnabled) {
        return;
    }
    MatchController::MatchStarted().Subscribe(this, &RewardedUpgradeController::OnMatchStart);
    UpgradeController::OnUpgraded().Subscribe(this,
                                              [] { PlayerData::Instance().SetPlayedMatchCountWithoutUpgrade(0); });
    player::StatKeys::Level.Changed().Subscribe(this, &RewardedUpgradeController::OnLevelUp);
}

void RewardedUpgradeController::OnMatchStart() {
    // Only now, so that the game controller has counted the match's level-up first.
    MatchController::MatchEnded().Subscribe(this, &RewardedUpgradeController::OnMatchEnd);
}

void RewardedUpgradeController::OnMatchEnd() {
    // Taken back at once, so one match is counted once; the next start subscribes again.
    MatchController::MatchEnded().Unsubscribe(this, &RewardedUpgradeController::OnMatchEnd);
    PlayerData& record = PlayerData::Instance();
    // Matches below the level at which upgrades open do not count. With a requirement of 5, one
    // that ends with the player at level 4 leaves the counter alone.
    if (record.Level() >= UpgradeController::LevelRequirement()) {
        record.SetPlayedMatchCountWithoutUpgrade(record.PlayedMatchCountWithoutUpgrade() + 1);
    }
}

void RewardedUpgradeController::OnLevelUp() {
    Nav::Panel()->Opened().Subscribe(this, &RewardedUpgradeController::OnPanelOpened);
}

void RewardedUpgradeController::OnPanelOpened(const std::string& contentType) {
    // Other panels may open first; the subscription stays until the main menu appears.
    if (contentType != navigation::ContentTypes::MainMenuPanel) {
        return;
    }
    // Removed before the check, so a level-up gives one chance only, whether or not an offer
    // follows.
    Nav::Panel()->Opened().Unsubscribe(this, &RewardedUpgradeController::OnPanelOpened);
    if (IsOpenNecessary()) {
        Offer();
    }
}

bool RewardedUpgradeController::IsOpenNecessary() {
    const GameConfig& config = GameConfig::Instance();
    // The counter has to reach the interval: with an interval of 3, the third counted match
    // without an upgrade is enough. The search through the upgrades comes last, and runs only if
    // the rest holds.
    return UpgradeController::Initialized() && config.RewardedUpgradeEnabled &&
           PlayerData::Instance().PlayedMatchCountWithoutUpgrade() >= config.RewardedUpgradeInterval &&
           FoundFreeUpgradeCandidates();
}

bool RewardedUpgradeController::FoundFreeUpgradeCandidates() {
    const std::vector<UpgradeData> offers = GetLowestLevelUpgrades();
    if (offers.empty()) {
        return false;
    }
    const UpgradeData& first = offers.front();
    // The price serves as a test of what the player could have bought, although the popup's
    // upgrade is not paid for here.
    return first.Level < UpgradeController::MaxUpgradeLevel() && first.Price <= PlayerData::Instance().CurrencyAmount();
}

std::vector<UpgradeData> RewardedUpgradeController::GetLowestLevelUpgrades() {
    std::vector<UpgradeData> offers = UpgradeController::EnumerateFree(UpgradeController::GetPlayerUpgrades());
    // The minimum of an empty list would be its end, which must not be dereferenced below.
    if (offers.empty()) {
        return offers;
    }
    // Levels 2, 1 and 1 give a lowest of 1, so the two offers at level 1 remain.
    const int lowest = std::ranges::min_element(offers, {}, &UpgradeData::Level)->Level;
    std::erase_if(offers, [lowest](const UpgradeData& offer) { return offer.Level > lowest; });
    return offers;
}

std::shared_ptr<screens::RewardedUpgradePopupParams> RewardedUpgradeController::GetParams() {
    const std::vector<UpgradeData> offers = GetLowestLevelUpgrades();
    // Picks at random among equals, and needs at least one offer. IsOpenNecessary makes sure of
    // that before Offer is called from the menu handler.
    return std::make_shared<screens::RewardedUpgradePopupParams>(engine::Random().Pick(offers));
}

void RewardedUpgradeController::Offer() {
    // Reset when the offer is made, not when it is accepted, so the full interval has to pass
    // again even if the player declines.
    PlayerData::Instance().SetPlayedMatchCountWithoutUpgrade(0);
    Nav::Popup()->Register(GetParams());
}

} // namespace quendrix::progression
