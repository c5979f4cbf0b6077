/*
 * Turns moments of play, such as a finished match, an upgrade, an unlock or an opened screen, into
 * named events. `Initialize` subscribes a handler to each source, and the handlers gather their
 * parameters from the player, the match or the item and pass them to `Report`. From there one
 * event goes two ways: as texts to the attribution controller, and with the parameters as given to
 * the analytics bridge. The subscriptions hang on a single listener object, so nothing is heard
 * before `Initialize`, and dropping the listener ends them together.
 */
#include "ads/analytics/analytics_controller.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/analytics/zan_analytics_bridge_controller.h"
#include "ads/analytics/zan_gm_attribution_controller.h"
#include "match/game_controller.h"
#include "match/match_statistics.h"
#include "navigation/nav.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "store/offers/starter_pack_buttons.h"

namespace quendrix::ads {
namespace {

using navigation::ContentTypes;
using navigation::Nav;
using player::PlayerData;
using progression::CustomizationController;
using progression::ItemUnlockReason;
using progression::UpgradeData;

// The greatest values that still get a bucket with two ends: league 50 falls into "46-50", league
// 51 into ">50". Durations do the same at 90.
constexpr int kLastLeagueCategory = 50;
constexpr int kLastDurationCategory = 90;
constexpr int kCategorySize = 5;

struct ScreenEvent {
    std::string_view contentType;
    const char* eventName;
};

// Pairs a content type with the event that its opening sends. Two overlays share "ProfileScreen",
// so the event does not tell them apart. A type that is not listed sends nothing.
constexpr ScreenEvent kScreenEvents[] = {
    {ContentTypes::CustomizationPanel, "ShopScreen"},
    {ContentTypes::UpgradePanel, "UpgradeScreen"},
    {ContentTypes::LeaderboardPopup, "LeaderboardScreen"},
    {navigation::InGameContentTypes::PlayerInfoOverlay, "ProfileScreen"},
    {ContentTypes::PlayerInfoUpgradesOverlay, "ProfileScreen"},
};

std::string LeagueCategory() {
    return AnalyticsController::Categorize(PlayerData::Instance().Level(), kLastLeagueCategory, kCategorySize);
}

// The id must name an item of this type, because the description is read straight from whatever
// the lookup returns.
template <class Item>
std::string DescriptionOf(int id) {
    return CustomizationController::Instance()->GetCustomizationItem<Item>(id)->Description;
}

// The level is read from the player's data when the change is heard; the handler takes no value
// from the change itself.
void OnLevelChanged() {
    AnalyticsController::Report("LeagueComplete",
                                {{"leagueCategory", LeagueCategory()}, {"league", PlayerData::Instance().Level()}});
}

void OnMatchFinished(const match::MatchStatistics& match) {
    const PlayerData& record = PlayerData::Instance();
    // Can be null, in which case the shoot and slide counts go out as 0 and the rest of the event
    // is unaffected.
    const match::PlayerStatistics* human = match.GetHumanPlayerStatistics();
    AnalyticsController::Report(
        "GameEnd",
        {{"league", record.Level()},
         {"leagueCategory", LeagueCategory()},
         {"matchResult", std::string(engine::EnumName(match.MatchResult))},
         {"duration", match.PassedTime},
         {"durationCategory", AnalyticsController::Categorize(match.PassedTime, kLastDurationCategory, kCategorySize)},
         {"match", record.PlayedMatchCount()},
         {"shootCount", human != nullptr ? human->Shoot : 0},
         {"slideCount", human != nullptr ? human->Slide : 0},
         {"stadium", match.Stadium},
         {"leagueMatch", record.CurrentLeagueMatchCount()},
         {"leagueWinCount", record.WinCountAtCurrentLevel()},
         {"jerseyID", DescriptionOf<progression::UniformItemData>(record.CurrentUniform())},
         {"hatID", DescriptionOf<progression::HatItemData>(record.CurrentHat())},
         {"ballID", DescriptionOf<progression::BallItemData>(record.CurrentBall())},
         {"coin", record.CurrencyAmount()}});
}

void OnQuestCompleted(const player::QuestProgress& quest) {
    AnalyticsController::Report("QuestComplete", {{"questID", quest.Id}});
}

// The event's name is built from the upgrade's id: an id of "Speed" would send "SpeedUpgrade".
// Renaming an id therefore renames its event.
void OnUpgraded(const UpgradeData& /*upgradedFrom*/, const UpgradeData& upgradedTo) {
    AnalyticsController::Report(upgradedTo.UpgradeId + "Upgrade",
                                {{"price", upgradedTo.Price}, {"level", upgradedTo.Level}});
}

// A purchase and a temporary unlock share the skin, cost and tier but go out under different
// names. An unlock for another reason sends nothing.
void OnItemUnlocked(const progression::ItemUnlockData& unlock) {
    const progression::CustomizationItemData& item = *unlock.ItemData;
    EventParameters parameters{{"skinID", fmt::format("{} {}", engine::EnumName(item.ItemType), item.Description)},
                               {"cost", CustomizationController::Instance()->GetItemTierPrice(item.Tier)},
                               {"tier", fmt::format("Tier {}", static_cast<int>(item.Tier))}};
    if (unlock.Reason == ItemUnlockReason::Purchase) {
        AnalyticsController::Report("SkinUnlock", parameters);
    } else if (unlock.Reason == ItemUnlockReason::TemporaryUnlock) {
        // Added after the shared parameters, so that only the temporary unlock carries the team's
        // name.
        parameters.Set("teamName", item.Name);
        AnalyticsController::Report("TeamOutfitTempUnlock", parameters);
    }
}

void OnScreenOpened(const std::string& contentType) {
    // The loop goes on after a match, so a content type listed in two rows would send both events.
    for (const ScreenEvent& screen : kScreenEvents) {
        if (screen.contentType == contentType) {
            AnalyticsController::Report(screen.eventName);
        }
    }
}

} // namespace

// Calling this again replaces the listener, which ends the earlier subscriptions instead of
// doubling them.
void AnalyticsController::Initialize() {
    _listener = std::make_unique<engine::Tracked>();
    engine::Tracked* owner = _listener.get();
    match::GameController& game = *match::GameController::Instance();
    player::StatKeys::Level.Changed().Subscribe(owner, &OnLevelChanged);
    game.MatchFinished().Subscribe(owner, &OnMatchFinished);
    progression::QuestController::Instance()->QuestCompleted().Subscribe(owner, &OnQuestCompleted);
    store::StarterPackButtonElement::Clicked().Subscribe(owner, [] { Report("SpecialOffer"); });
    progression::UpgradeController::OnUpgraded().Subscribe(owner, &OnUpgraded);
    progression::TutorialController::StepCompleted().Subscribe(owner, [](const progression::TutorialElement& step) {
        Report("TutorialFunnel", {{"Step", step.Info().Step}});
    });
    // The unlocks and the three navigation layers are looked up inside the callback, not here, so
    // they are not touched before the game is initialised.
    game.DoAfterInitialized(engine::Bind(owner, [owner] {
        CustomizationController::Instance()->ItemUnlocked().Subscribe(owner, &OnItemUnlocked);
        Nav::Panel()->Opened().Subscribe(owner, &OnScreenOpened);
        Nav::Popup()->Opened().Subscribe(owner, &OnScreenOpened);
        Nav::Overlay()->Opened().Subscribe(owner, &OnScreenOpened);
    }));
}

void AnalyticsController::Report(const std::string& eventName, const EventParameters& parameters) {
    EventTexts values;
    for (const auto& [name, value] : parameters) {
        // This one parameter is withheld from the attribution only; the bridge below still
        // receives the full set.
        if (name != "Payment Initialized") {
            values.Set(name, services::ToText(value));
        }
    }
    ZanGMAttributionController::Report(eventName, values);
    ZanAnalyticsBridgeController::SendCustomEventWithParameter(eventName, parameters);
}

std::string AnalyticsController::Categorize(int val, int maxValue, int categorySize) {
    if (val > maxValue) {
        return fmt::format(">{}", maxValue);
    }
    // The division is done in floating point so that it can round up. With a size of 5, 7 gives
    // 1.4, then 2, so the top is 10 and the bucket "6-10"; whole-number division would give 1 and
    // "1-5". An exact multiple closes its bucket: 10 also gives "6-10".
    const int top = static_cast<int>(std::ceil(static_cast<double>(val) / categorySize)) * categorySize;
    return fmt::format("{}-{}", top - (categorySize - 1), top);
}

} // namespace quendrix::ads
