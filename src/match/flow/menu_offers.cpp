/*
 * Decides on a level-up whether a rating prompt and a special offer are due, and acts on both when
 * the player returns to the menu. OnLevelUp sets the ShowRateUs and ShowSpecialOffer flags in the
 * player data, and Present reads them later and shows or queues what is due. An offer goes into
 * PanelQueueController, whose Stopped event then releases the rating prompt. Both entry points
 * return at once while ShowInMainMenu is off, and flags set earlier stay as they are.
 */
#include "match/flow/menu_offers.h"

#include "ads/rate_us_controller.h"
#include "foundation/run_once.h"
#include "match/flow/panel_chains.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "store/premium_shop_controller.h"

namespace quendrix::match {
namespace {

using ads::RateUsController;
using navigation::ContentTypes;
using player::GameConfig;
using player::PlayerData;
using store::PremiumShopController;

/// An interval of 0 or less means never.
bool IsMultipleOf(int value, int interval) {
    // The interval is tested first, so a 0 never reaches the modulo. With an interval of 3, the
    // values 3 and 6 pass and 4 does not.
    return interval > 0 && value % interval == 0;
}

bool OwnsPack(const std::string& packId) {
    return PlayerData::Instance().UnlockedPacks().Contains(packId);
}

bool OwnsRegionalPack() {
    return OwnsPack(
        PremiumShopController::GetVipItemGroup().GetRegionalItem(PlayerData::Instance().PlayerRegion()).PackId);
}

/// Counts this level-up towards the next prompt.
bool RatingFallsDue() {
    // Until the prompt has been shown once, the player's level alone decides. After that the
    // level-ups are counted: starting from 0 with a total play count of 5, the 5th and the 10th
    // fall due.
    if (!PlayerData::Instance().RateUsDisplayed()) {
        return PlayerData::Instance().Level() >= GameConfig::Instance().RateUsLevel;
    }
    const int tries = RateUsController::RateUsTotalTrialCount() + 1;
    RateUsController::SetRateUsTotalTrialCount(tries);
    return IsMultipleOf(tries, RateUsController::Instance().RateUsTotalPlayCount());
}

bool OfferFallsDue() {
    const GameConfig& config = GameConfig::Instance();
    const int level = PlayerData::Instance().Level();
    // While the shop is not initialised its regional item is not looked up here, and a player
    // without active ads counts as an owner instead.
    const bool isOwned = PremiumShopController::IsInitialized() ? OwnsRegionalPack() : !PlayerData::IsAdsActive();
    return config.SpEnabled && level > config.SpMinLevel && !isOwned && IsMultipleOf(level, config.SpLevelInterval);
}

void ShowRatingPrompt() {
    RateUsController::Instance().Show();
    PlayerData::Instance().SetShowRateUs(false);
    PlayerData::Instance().SetRateUsDisplayed(true);
}

std::vector<const char*> OpenOffers() {
    std::vector<const char*> panels;
    if (GameConfig::Instance().ChristmasCostumeActive && !OwnsPack("quendrix_eq_santa")) {
        panels.push_back(ContentTypes::PremiumShopSantaPackPanel);
    }
    if (GameConfig::Instance().HalloweenCostumeActive && !OwnsPack("quendrix_eq_halloween")) {
        panels.push_back(ContentTypes::PremiumShopHalloweenPackPanel);
    }
    if (!OwnsRegionalPack()) {
        panels.push_back(ContentTypes::PremiumShopStarterPackPanel);
    }
    return panels;
}

/// The open offers take turns.
void QueueOffer() {
    const std::vector<const char*> offers = OpenOffers();
    if (offers.empty()) {
        return;
    }
    PlayerData& record = PlayerData::Instance();
    // With three open offers and a display count of 4, 4 % 3 picks index 1. The list is rebuilt on
    // each call, so a pack bought in between shifts the turns.
    const char* offer = offers[static_cast<std::size_t>(record.SpecialOfferDisplayCount()) % offers.size()];
    record.SetSpecialOfferDisplayCount(record.SpecialOfferDisplayCount() + 1);
    // The display count has moved on even when the shop is not initialised and StarterPackPanel
    // takes the place of the chosen offer.
    PanelQueueController::Instance().Register(std::make_shared<navigation::PanelParams>(
        PremiumShopController::IsInitialized() ? offer : ContentTypes::StarterPackPanel));
    record.SetShowSpecialOffer(false);
}

} // namespace

void MenuOffers::OnLevelUp() {
    if (!GameConfig::Instance().ShowInMainMenu) {
        return;
    }
    if (RatingFallsDue()) {
        PlayerData::Instance().SetShowRateUs(true);
    }
    if (OfferFallsDue()) {
        PlayerData::Instance().SetShowSpecialOffer(true);
    }
}

void MenuOffers::Present() {
    if (!GameConfig::Instance().ShowInMainMenu) {
        return;
    }
    const bool offerIsDue = GameConfig::Instance().SpEnabled && PlayerData::Instance().ShowSpecialOffer();
    if (PlayerData::Instance().ShowRateUs()) {
        // The prompt waits until the offer has been seen.
        foundation::RunOnceWhenReady(!offerIsDue, PanelQueueController::Instance().Stopped(), ShowRatingPrompt);
    }
    if (offerIsDue) {
        QueueOffer();
    }
}

} // namespace quendrix::match
