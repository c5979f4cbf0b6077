// Remote settings that a broken or hostile server might send: every tunable of the game at once holds a value of the
// wrong type, zero, a negative or a huge number, nothing, or text that is no JSON. The game must still reach its menu
// and play a match.
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "match/match_controller.h"
#include "player/config/game_config.h"
#include "soak/monkey.h"

namespace quendrix {
namespace {

using player::GameConfig;

constexpr double kWayBackSeconds = 300;

/// The key of every tunable, as the code declares it: `RemoteInt MaxEnergy{"maxEnergy", 10, ...}`.
std::set<std::string> RemoteKeys() {
    const std::regex declaration(R"re(Remote(Bool|Int|Float|String|JsonString)\s+\w+\{"(\w+)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::SourceDirectory() / "src")) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (auto match = std::sregex_iterator(text.begin(), text.end(), declaration); match != std::sregex_iterator();
             ++match) {
            keys.insert((*match)[2]);
        }
    }
    return keys;
}

struct Hostile {
    const char* name;
    /// As JSON.
    const char* value;
    /// Whether the value would rule out play as a size or a capacity.
    bool rulesOutPlay;
    /// Whether it holds no number, so that every number of the game keeps its default.
    bool isNoNumber = false;
};

class HostileSettings : public support::GameTest, public ::testing::WithParamInterface<Hostile> {
protected:
    void BeforeStart() override {
        match::MatchController::MatchStarted().Subscribe(this, [this] { _player.CountKickOff(); });
    }

    /// Finds the way as a player does, whatever the tutorials ask for first.
    soak::Monkey _player{*this, 1};
};

TEST(RemoteKeys, AreFoundInTheCode) {
    const std::set<std::string> keys = RemoteKeys();
    EXPECT_GT(keys.size(), 100U);
    EXPECT_TRUE(keys.contains("maxEnergy"));
    EXPECT_TRUE(keys.contains("fieldScale"));
}

TEST_P(HostileSettings, InEveryTunableStillLeadToAMatch) {
    for (const std::string& key : RemoteKeys()) {
        Setting(key, engine::Json::Parse(GetParam().value));
    }
    Launch();
    ASSERT_TRUE(_player.ReachAMatch(kWayBackSeconds)) << _player.History();
    RunFor(10);
    Snapshot("hostile-match-" + std::string(GetParam().name));
    EXPECT_NE(Match().State(), match::GameState::Over);

    const GameConfig& config = GameConfig::Instance();
    if (GetParam().rulesOutPlay) {
        EXPECT_EQ(config.MaxEnergy.Value(), config.MaxEnergy.Default());
        EXPECT_EQ(config.FieldScale.Value(), config.FieldScale.Default());
    }
    if (GetParam().isNoNumber) {
        EXPECT_EQ(config.BaseCoin.Value(), config.BaseCoin.Default());
        EXPECT_EQ(config.PremiumRewardedCoinAmount.Value(), config.PremiumRewardedCoinAmount.Default());
    }
    EXPECT_GE(Record().CurrencyAmount(), 0);

    // And so again from the stored copy, with the server out of reach.
    Quit();
    Server().SetDown(true);
    Launch();
    EXPECT_TRUE(_player.ReachAMatch(kWayBackSeconds)) << _player.History();
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileSettings,
    ::testing::Values(Hostile{"Text", R"("ten")", true, true}, Hostile{"False", "false", true, true},
                      Hostile{"True", "true", true, true}, Hostile{"Zero", "0", true}, Hostile{"Negative", "-1", true},
                      Hostile{"HugeNegative", "-1e300", true}, Hostile{"HugeInteger", "99999999999999999999", false},
                      Hostile{"Huge", "1e30", false}, Hostile{"Null", "null", true, true},
                      Hostile{"List", "[1, 2]", true, true}, Hostile{"Object", R"({"a": 1})", true, true},
                      Hostile{"BrokenJson", R"("{\"a\": [")", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class BrokenReply : public support::GameTest, public ::testing::WithParamInterface<support::Fault> {};

TEST_P(BrokenReply, StillLeadsToAMatch) {
    Setting("matchTime", 20);
    Server().Force("/initialize", GetParam());
    Launch();
    KickOff();
    RunFor(5);
    Quit();
    Server().StopForcing();
    Launch();
    KickOff();
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenReply,
                         ::testing::Values(support::Fault{.body = R"({"token": "abc", "settings": )"},
                                           support::Fault{.body = "[]"}, support::Fault{.status = 500},
                                           support::Fault{.members = {{"settings", "not even base64"}}},
                                           support::Fault{.members = {{"settings", 42}}}));

} // namespace
} // namespace quendrix
