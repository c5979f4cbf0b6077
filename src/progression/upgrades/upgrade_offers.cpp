/*
 * Builds offers and carries them out when they are taken. SingleOffer and TrackOffer pack a level,
 * a price and a closure into an offer; the closure leads to TakeSingle or TakeTrackStep. Those
 * check the coins, raise the stored level and build the following offer from the stored levels, so
 * each success hands out the next link of the chain. OnUpgraded is raised in between, before the
 * caller's completion handler runs.
 */
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "progression/upgrades/upgrade_controller.h"
#include "progression/upgrades/upgrade_kinds.h"
#include "stats/player_stats.h"

// The offers of both upgrade systems, and what taking one does. Coins are written straight to the record: what is
// spent here does not count as `CoinRemoved`.

namespace quendrix::progression {
namespace {

using player::GameConfig;
using player::GameUpgrades;
using player::PlayerData;

/// A track of the new system. Its steps go to its two upgrades in turn.
struct Track {
    const char* id;
    UpgradeType type;
    const UpgradeKind* first;
    // The same pointer as `first` when the track has one upgrade.
    const UpgradeKind* second;

    // Speed 3 and agility 2 make level 5. The income track names one upgrade twice, so its level
    // is counted once. The sum is made in 64 bits because two large levels may not fit an int.
    int LevelIn(const GameUpgrades& upgrades) const {
        const std::int64_t firstLevel = upgrades.*first->level;
        return SaturatedLevel(first == second ? firstLevel : firstLevel + upgrades.*second->level);
    }
    // Level 4 raises the first upgrade and level 5 the second.
    const UpgradeKind& StepAfter(int level) const { return level % 2 == 0 ? *first : *second; }
};

// The closures in the offers keep references to these entries, so they must have static storage.
// Their order is the order of the offers.
constexpr std::array<Track, 3> kTracks{{
    {"Speed", UpgradeType::Speed, &kSpeed, &kAgility},
    {"Strength", UpgradeType::Strength, &kShootingPower, &kStrength},
    {"Income", UpgradeType::Income, &kIncome, &kIncome},
}};

float Coins() {
    return PlayerData::Instance().CurrencyAmount();
}

// Does not look at the balance; callers compare it with the price first.
void Pay(float price) {
    PlayerData::Instance().SetCurrencyAmount(Coins() - price);
}

void Raise(const UpgradeKind& kind) {
    // Widened before the addition, so a level at the int limit stays there instead of overflowing.
    kind.stat.Set(SaturatedLevel(std::int64_t{kind.stat.Get()} + 1));
    // With the price that `Pay` took in the same frame.
    stats::PlayerStats::RequestSave();
}

float PriceOf(const UpgradeKind& kind, int level) {
    return UpgradeCalculations::CalculateUpgradePrice(level, (UpgradeController::MetaData().*kind.tuning).priceFactor);
}

/// `step` gives the offer that follows, or nothing when the player cannot pay.
UpgradeDelegate MethodOf(std::function<std::optional<UpgradeData>(const UpgradeData&)> step) {
    return [step = std::move(step)](const UpgradeData& upgrade, const UpgradeOperationHandler& onComplete) {
        // A listener may replace the offer that holds this very function.
        const auto take = step;
        const std::optional<UpgradeData> next = take(upgrade);
        if (onComplete) {
            // An empty result means failure, and the caller gets back the offer it passed in. The
            // delegate takes that offer by value, so it outlives a replacement made by a listener.
            onComplete(next.value_or(upgrade), next.has_value());
        }
    };
}

// Declared ahead because an offer holds its step and a step builds the next offer.
UpgradeData SingleOffer(const UpgradeKind& kind, const GameUpgrades& upgrades, bool free);
UpgradeData TrackOffer(const Track& track, const GameUpgrades& upgrades, bool free);

std::optional<UpgradeData> TakeSingle(const UpgradeKind& kind, bool free, const UpgradeData& offer) {
    if (!free) {
        // Coins equal to the price are enough.
        if (Coins() < offer.Price) {
            return std::nullopt;
        }
        Pay(offer.Price);
    }
    Raise(kind);
    // Must follow Raise, since the levels are read back from the stored stats. `free` is handed
    // on, so a free offer leads to another free one.
    UpgradeData next = SingleOffer(kind, UpgradeController::GetPlayerUpgrades(), free);
    if (!free) {
        UpgradeController::OnUpgraded().Raise(offer, next);
    }
    return next;
}

// `level` was fixed when the offer was built and selects the upgrade to raise, while the payment
// type is read from the offer passed in.
std::optional<UpgradeData> TakeTrackStep(const Track& track, int level, const UpgradeData& offer) {
    const bool paid = offer.UpgradePaymentType == UpgradePaymentType::Priced;
    if (paid && Coins() < offer.Price) {
        return std::nullopt;
    }
    Raise(track.StepAfter(level));
    Pay(paid ? offer.Price : 0);
    // Not free even after a rewarded step: the next offer is priced unless the reward rule applies
    // again.
    UpgradeData next = TrackOffer(track, UpgradeController::GetPlayerUpgrades(), /*free=*/false);
    if (paid) {
        UpgradeController::OnUpgraded().Raise(offer, next);
    }
    return next;
}

UpgradeData SingleOffer(const UpgradeKind& kind, const GameUpgrades& upgrades, bool free) {
    const int level = upgrades.*kind.level;
    // The kind is held by reference and must be one of the shared constants.
    return {
        .UpgradeMethod = MethodOf([&kind, free](const UpgradeData& offer) { return TakeSingle(kind, free, offer); }),
        .UpgradeId = kind.id,
        .Level = level,
        .MaxLevel = UpgradeController::MaxUpgradeLevel(),
        .Price = PriceOf(kind, level),
    };
}

UpgradeData TrackOffer(const Track& track, const GameUpgrades& upgrades, bool free) {
    const int level = track.LevelIn(upgrades);
    // The price follows the level of the whole track: speed 3 and agility 2 are priced as step 6.
    const float price = PriceOf(*track.first, level);
    const bool rewarded = free || UpgradeController::CheckIsNextUpgradeShouldBeRewarded(price, level);
    return {
        .UpgradeMethod =
            MethodOf([&track, level](const UpgradeData& offer) { return TakeTrackStep(track, level, offer); }),
        .UpgradeId = track.id,
        .Level = level,
        .MaxLevel = GameConfig::Instance().NewUpgradeSystemMaxLevel,
        .Price = price,
        .UpgradeType = track.type,
        .UpgradePaymentType = rewarded ? UpgradePaymentType::Rewarded : UpgradePaymentType::Priced,
        .NewUpgradeRequestHandler = [&track, upgrades](bool isFree) { return TrackOffer(track, upgrades, isFree); },
    };
}

std::vector<UpgradeData> SingleOffers(const GameUpgrades& upgrades, bool free) {
    std::vector<UpgradeData> offers;
    offers.reserve(std::size(kUpgradeKinds));
    for (const UpgradeKind* kind : kUpgradeKinds) {
        offers.push_back(SingleOffer(*kind, upgrades, free));
    }
    return offers;
}

std::vector<UpgradeData> WithoutIncome(std::vector<UpgradeData> offers) {
    // Compares text. The old income offer and the income track share this id, so one filter serves
    // both systems.
    std::erase_if(offers, [](const UpgradeData& offer) { return offer.UpgradeId == kIncome.id; });
    return offers;
}

} // namespace

std::vector<UpgradeData> UpgradeController::Enumerate(const GameUpgrades& upgrades) {
    return SingleOffers(upgrades, /*free=*/false);
}

std::vector<UpgradeData> UpgradeController::EnumerateFree(const GameUpgrades& upgrades) {
    return SingleOffers(upgrades, /*free=*/true);
}

std::vector<UpgradeData> UpgradeController::EnumerateForProfile(const GameUpgrades& upgrades) {
    return WithoutIncome(Enumerate(upgrades));
}

std::vector<UpgradeData> UpgradeController::EnumerateNewUpgrades(const GameUpgrades& upgrades, bool free) {
    std::vector<UpgradeData> offers;
    offers.reserve(std::size(kTracks));
    for (const Track& track : kTracks) {
        offers.push_back(TrackOffer(track, upgrades, free));
    }
    return offers;
}

std::vector<UpgradeData> UpgradeController::EnumerateNewUpgradesForProfile(const GameUpgrades& upgrades, bool free) {
    return WithoutIncome(EnumerateNewUpgrades(upgrades, free));
}

bool UpgradeController::CheckIsNextUpgradeShouldBeRewarded(float price, int level) {
    const int interval = GameConfig::Instance().NewUpgradeSystemFreeUpgradeInterval;
    // With an interval of 5, level 4 is rewarded because it leads to step 5. The first step does
    // not fall on the interval even if that is 1, and an interval of 0 turns the rule off instead
    // of dividing by zero.
    return Coins() < price || (level > 0 && interval != 0 && (std::int64_t{level} + 1) % interval == 0);
}

} // namespace quendrix::progression
