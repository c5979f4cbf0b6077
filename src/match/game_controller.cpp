/*
 * Keeps the player's coins, works out what wins and level-ups earn, and picks the source of
 * opponents, while matches themselves are handed to the flow object. Coin changes go through the
 * player's record, ask for a save and only then raise their event, so listeners find the new
 * balance in place. A session lasts from StartSession until a main menu panel opens, which raises
 * SessionCompleted. The static accessors share one state block that needs no controller instance.
 */
#include "match/game_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/zan_ad.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "foundation/download/kiv_cache.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "leaderboards/leaderboard_controller.h"
#include "match/scene_controller.h"
#include "match/teams/team_data_factory.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/language_controller.h"
#include "screens/menu/main_menu_panel.h"
#include "stats/player_stats.h"

// The controller's start-up is in game_controller_startup.cpp.

namespace quendrix::match {
namespace {

using navigation::ContentTypes;
using navigation::Nav;
using player::GameConfig;
using player::PlayerData;
using progression::UpgradeController;

struct Statics {
    engine::Event<> sessionCompleted;
    engine::Event<> preparingMatch;
    bool terminating = false;
};

// The file name is taken by value because the routine outlives the call that starts it, and a
// reference to the caller's temporary would dangle after the first wait.
engine::Routine RecordFrames(std::string file, float duration) {
    std::string frames;
    // The end is fixed once on the unscaled clock, so slow motion does not stretch the recording.
    // The last frame may run a little past it, and a duration of zero or less gives an empty text.
    for (const double end = engine::Time::UnscaledNow() + duration; engine::Time::UnscaledNow() < end;) {
        co_await engine::NextFrame();
        frames += fmt::format("{} {:.3f} ms\n", engine::Time::FrameCount(), engine::Time::UnscaledDeltaTime() * 1000);
    }
    // One write after the loop keeps the cost of the file out of the frames being measured.
    foundation::KivCache::Instance().WriteFile("Profiles", file, frames);
}

} // namespace

GameController* GameController::Instance() {
    return foundation::SingletonBehaviour<GameController>::Instance();
}

bool GameController::Terminating() {
    return engine::State<Statics>().terminating;
}

engine::Event<>& GameController::PreparingMatch() {
    return engine::State<Statics>().preparingMatch;
}

engine::Event<>& GameController::SessionCompleted() {
    return engine::State<Statics>().sessionCompleted;
}

void GameController::OnApplicationQuit() {
    // Set before the base class runs, so that whatever it tears down already sees Terminating()
    // return true.
    engine::State<Statics>().terminating = true;
    GameBaseController::OnApplicationQuit();
}

void GameController::AddCoin(float amount) {
    PlayerData::Instance().SetCurrencyAmount(PlayerData::Instance().CurrencyAmount() + std::abs(amount));
    // Coins shown are coins kept: the balance, and whatever paid for it, reach the file at the end of this frame.
    stats::PlayerStats::RequestSave();
    // Listeners get the size of the change, never a negative number: AddCoin(-5) adds 5 and raises
    // 5.
    _coinAdded.Raise(std::abs(amount));
}

void GameController::RemoveCoin(float amount) {
    // Nothing here stops at zero. With 3 coins and an amount of 5, the record is handed -2, which
    // is why the caller must check first.
    PlayerData::Instance().SetCurrencyAmount(PlayerData::Instance().CurrencyAmount() - std::abs(amount));
    stats::PlayerStats::RequestSave();
    _coinRemoved.Raise(std::abs(amount));
}

// Grows with half the square of the level. At level 2, with a multiplier of 1 and a base of 10, it
// gives (2 * 2 * 0.5 * 1 + 1) * 10 = 30 before the income upgrade; level 0 gives just the base.
float GameController::CalculateCoinRewardForWin(int level) {
    const GameConfig& config = GameConfig::Instance();
    // Decides both the multiplier and whether the income upgrade counts, so the player's upgrades
    // are not read before their controller is up.
    const bool hasUpgrades = UpgradeController::Initialized();
    const float multiplier = hasUpgrades ? config.EarnedCoinMultiplier() : config.CoinRankMultiplier.Value();
    const float base = config.NewUpgradeSystemEnabled ? static_cast<float>(config.NewUpgradeSystemEarnedBaseCoin)
                                                      : std::trunc(config.BaseCoin.Value());
    // The last two factors cancel, but their rounding decides the rewards that lie on a half.
    const auto rank = static_cast<float>(level);
    float coins = (rank * rank * 0.5F * multiplier + 1) * base * 0.2F * 5;
    if (hasUpgrades) {
        coins = progression::UpgradeCalculations::ApplyIncomeUpgrade(
            coins, UpgradeController::GetPlayerUpgrades().IncomeLevel);
    }
    // Under the default rounding mode a half goes to the even neighbour: 22.5 pays 22 and 23.5
    // pays 24.
    return std::nearbyint(coins);
}

float GameController::CalculateCoinRewardForLevelUp(int level) {
    // Scales the win reward after it has been rounded and does not round again, so a multiplier
    // with a fraction can give a reward with one.
    return CalculateCoinRewardForWin(level) * GameConfig::Instance().LeagueRewardMultiplier;
}

bool GameController::PrepareMatch(MatchupDelegate lineupMethod, bool useEnergy) {
    // The exchange lets only the first call through. That call counts even if the flow then turns
    // the match down for lack of energy.
    if (!std::exchange(_firstMatchStarted, true)) {
        // The server may have answered since start-up.
        _boidsEnabled = GameConfig::Instance().BoidsEnabled;
    }
    return _flow.PrepareMatch(std::move(lineupMethod), useEnergy);
}

bool GameController::LeaderboardEnabled() {
    return leaderboards::LeaderboardController::LeaderboardEnabled();
}

GameController::TeamDataFetch GameController::TeamDataFetchAction() {
    // The choice is made at the moment of asking. A caller that keeps the pointer keeps that
    // source, even if the league opens to the player later.
    return LeaderboardEnabled() ? &TeamDataFactory::GetRandomTeamFromLeagueRankingInRange
                                : TeamDataFetchActionFallback();
}

GameController::TeamDataFetch GameController::TeamDataFetchActionFallback() {
    return &TeamDataFactory::GetRandomTeamData;
}

TeamData GameController::GetRandomTeam() {
    // The first pair of brackets picks the source and the second draws a team from it.
    return TeamDataFetchAction()();
}

navigation::PanelParamsPtr GameController::GetMainMenuPanelParams(int bonusCoinAmount) {
    const int level = PlayerData::Instance().Level();
    const int wins = PlayerData::Instance().WinCountAtCurrentLevel();
    if (GameConfig::Instance().NewUpgradeSystemEnabled) {
        return std::make_shared<screens::NewUSMainMenuPanelParams>(
            UpgradeController::EnumerateNewUpgrades(UpgradeController::GetPlayerUpgrades(), /*free=*/false), level,
            wins, bonusCoinAmount);
    }
    return std::make_shared<screens::MainMenuPanelParams>(level, wins, bonusCoinAmount);
}

void GameController::StartSession() {
    // Further calls during a session do nothing, so the handler is subscribed only once.
    if (!std::exchange(_isInSession, true) && Nav::Panel()) {
        Nav::Panel()->Opened().Subscribe(this, &GameController::OnPanelOpened);
    }
}

void GameController::OnPanelOpened(const std::string& contentType) {
    if (contentType == ContentTypes::MainMenuPanel || contentType == ContentTypes::NewUpgradeSystemMainMenuPanel) {
        // Unsubscribing and clearing the flag come before the event, so a listener may start a new
        // session from within it. Any other panel leaves the session running.
        Nav::Panel()->Opened().Unsubscribe(this, &GameController::OnPanelOpened);
        _isInSession = false;
        SessionCompleted().Raise();
    }
}

player::Nationality GameController::CurrentLocalization() {
    return screens::LanguageController::Instance()->GetNationalityByCode(engine::Localization::LanguageCode());
}

void GameController::SetCurrentLocalization(player::Nationality nationality) {
    engine::Localization::SetLanguageCode(screens::LanguageController::Instance()->CountryCodes().At(nationality));
}

void GameController::OnLocalizeEvent() {
    _localizationChanged.Raise();
    engine::Culture::SetCurrent(engine::Localization::CurrentCulture());
}

void GameController::OnBannerLoaded() {
    const auto shows = [](const char* panel) { return Nav::Panel()->CompareActiveContentType(panel); };
    const bool inMenus = shows(ContentTypes::MainMenuPanel) || shows(ContentTypes::UpgradePanel) ||
                         shows(ContentTypes::CustomizationPanel);
    // On the three menu panels the banner is hidden without asking the player's record; elsewhere
    // the record decides.
    ads::ZanAd::Instance()->ToggleBannerVisibility(!inMenus &&
                                                   PlayerData::Instance().ShowBannerOnInternetStatusChanged());
}

void GameController::ClearScene() {
    SceneController::Instance()->RemoveGameField();
}

int GameController::QualityLevel() {
    return engine::Screen::QualityLevel();
}

void GameController::SetQualityLevel(int level) {
    engine::Screen::SetQualityLevel(level);
}

void GameController::RecordProfiling(float duration) {
    // The number goes up with each recording, giving profile_0, then profile_1. It starts at 0
    // again with a new controller, so a later run uses the same names.
    StartRoutine(RecordFrames(fmt::format("profile_{}", _profilerId++), duration));
}

} // namespace quendrix::match
