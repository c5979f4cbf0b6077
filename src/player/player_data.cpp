/*
 * Holds the parts of the player record that do more than pass one value to or from a stat. Load
 * runs the base load first, then fills in energy, name and region. The daily quests and the
 * temporary unlock are kept as text, so a reader gets a copy and has to store it again for a
 * change to last. The shop's coin figure and the daily free count bring themselves up to date when
 * read.
 */
#include "player/player_data.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/values/culture.h"
#include "gm_client/zan_gm.h"
#include "player/config/game_config.h"
#include "player/names/name_generator.h"
#include "player/records/daily_quest.h"

namespace quendrix::player {
namespace {

constexpr std::string_view kShowBannerKey = "ShowBannerOnInternetStatusChanged";
constexpr int kNameLengthBound = 14;

// "Guest123" and "PLAYER" both match, but "Player7" does not: only the guest form is matched by
// its start.
bool IsPlaceholder(const std::string& name) {
    const std::string lowered = engine::Culture::Current().ToLower(name);
    return lowered.starts_with("guest") || lowered == "player";
}

} // namespace

void PlayerData::Load() {
    KivPlayerData::Load();
    if (IsFirstSession()) {
        SetEnergy(GameConfig::Instance().MaxEnergy);
    }
    if (IsPlaceholder(PlayerName())) {
        SetPlayerName(engine::Culture::Invariant().ToUpper(NameGenerator::GenerateName(kNameLengthBound)));
    }
    // The callback keeps this, so the record must still exist whenever it runs. An answer with a
    // missing or null code leaves the stored region alone.
    gm_client::ZanGm::DoAfterInitializedWithParameters([this](const engine::Json& parameters,
                                                              const gm_client::ZanGmGameSettings&) {
        if (const engine::Json* country = parameters.Find("countryCode"); country != nullptr && !country->IsNull()) {
            SetPlayerRegion(country->ToPlainText());
        }
    });
}

std::optional<PlayerProfile> PlayerData::PlayerProfile() const {
    const auto& [boardRegion, upgrades] = _profileSources;
    // Each source is tested before its call, since calling an empty std::function throws. The
    // stored region and default upgrades stand in for them.
    player::PlayerProfile profile{
        .playerName = PlayerName(),
        .region = (boardRegion ? boardRegion() : std::nullopt).value_or(PlayerRegion()),
        .playerLevel = Level(),
        .items = {{CustomizationTypes::Hat, CurrentHat()}, {CustomizationTypes::Jersey, CurrentUniform()}},
        .upg = upgrades ? upgrades() : GameUpgrades(),
        .PlayerTournamentTeam = PlayerTournamentTeam()};
    engine::Log::Info(fmt::format("Generated item count: {}", profile.items.size()));
    return profile;
}

void PlayerData::SetPlayerTournamentTeam(const std::string& value) {
    // Not in the player's culture: in Turkish "Italy" would become "ıtaly", which names no flag or jersey.
    StatKeys::PlayerTournamentTeam.Set(engine::Culture::Invariant().ToLower(value));
}

bool PlayerData::ShowBannerOnInternetStatusChanged() const {
    return engine::Preferences::Plain().GetInt(kShowBannerKey, 1) != 0;
}

void PlayerData::SetShowBannerOnInternetStatusChanged(bool value) {
    engine::Preferences::Plain().SetInt(kShowBannerKey, value ? 1 : 0);
}

ItemData PlayerData::TemporaryUnlock() const {
    return engine::FromFlatJson<ItemData>(StatKeys::TemporaryUnlock.Get());
}

void PlayerData::SetTemporaryUnlock(const ItemData& value) {
    StatKeys::TemporaryUnlock.Set(engine::ToFlatJson(value));
}

void PlayerData::SetCurrencyAmount(float value) {
    _premShopDisplayCoins = value;
    StatKeys::CurrencyAmount.Set(value);
}

float PlayerData::PremiumShopDisplayCoins() {
    // Zero stands for a figure not yet taken, so with an empty balance the stat is simply read
    // again each time.
    if (_premShopDisplayCoins == 0) {
        _premShopDisplayCoins = CurrencyAmount();
    }
    return _premShopDisplayCoins;
}

std::shared_ptr<DailyQuest> PlayerData::DailyQuest() const {
    return player::DailyQuest::FromText(StatKeys::DailyQuest.Get());
}

void PlayerData::SetDailyQuest(const player::DailyQuest& value) {
    StatKeys::DailyQuest.Set(engine::Serialize(value));
}

int PlayerData::UsedDailyFreeCount() {
    const engine::DateTime today = engine::DateTime::Today();
    // Only a later date resets the count; a clock set back to an earlier day keeps it.
    if (today > StatKeys::LastFreeDailyResetyDate.Get().Date()) {
        SetUsedDailyFreeCount(0);
        StatKeys::LastFreeDailyResetyDate.Set(today);
    }
    return StatKeys::DailyFreeUsed.Get();
}

void PlayerData::ResetDaily() {
    // The count itself stays until UsedDailyFreeCount next runs and finds today later than this
    // date.
    StatKeys::LastFreeDailyResetyDate.Set(engine::DateTime::Today().AddDays(-1));
}

} // namespace quendrix::player
