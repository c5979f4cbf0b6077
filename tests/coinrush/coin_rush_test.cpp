/*
 * Covers the coin rush from its payouts and spawn triangles, through whole runs played in the
 * game, to the way a bot picks a waypoint to flee to. The arithmetic is tested by plain calls,
 * without a scene. The run tests enter from the menu, wait for the panel and then for the start,
 * and only after that move the player or knock bots over. The waypoint tests load a tiny field
 * instead and act as the bot's agent themselves.
 */
#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/bot_ai/states.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_character_controller.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/screens/coin_rush_elements.h"
#include "coinrush/spawning/coin_rush_scene_data.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "coinrush/spawning/spawn_pattern.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/contact/relays.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "support/engine_test.h"
#include "support/game/game_test.h"

namespace quendrix::coinrush {
namespace {

using engine::Vec3;
using foundation::KivObjectPoolManager;
using ::testing::ElementsAre;

TEST(KnockOutBonusTest, AllTheBotsOfARunPayTheScaledWinRewardWithHalvesGoingToEven) {
    // Six waves of six, which pay three win rewards between them.
    for (const auto& [winReward, bonus] : {std::pair{100.0F, 8}, {30.0F, 2}, {42.0F, 4}, {0.0F, 0}}) {
        // The arguments after the reward are the run's length, the interval between waves, the
        // bots in a wave and the number of rewards shared out. 30 / 5 = 6 waves of 6 make 36 bots,
        // so a reward of 100 gives 300 / 36 = 8.33, paid as 8. The halves go to the even
        // neighbour: 90 / 36 = 2.5 gives 2, and 126 / 36 = 3.5 gives 4.
        EXPECT_EQ(CoinRushController::KnockOutCoinBonus(winReward, 30, 5, 6, 3), bonus) << winReward;
    }
    // In these three cases there is no usable number of bots to divide by, and the bonus has to be
    // 0.
    EXPECT_EQ(CoinRushController::KnockOutCoinBonus(100, 30, 0, 6, 3), 0) << "no interval between waves";
    EXPECT_EQ(CoinRushController::KnockOutCoinBonus(100, 30, 5, 0, 3), 0) << "no bots in a wave";
    EXPECT_EQ(CoinRushController::KnockOutCoinBonus(100, 1, 5, 6, 3), 0) << "a run too short for a wave";
}

TEST(TriangleSpawnPatternTest, RowsGrowByOneThreeApartWithTheApexAtTheAnchor) {
    const TriangleSpawnPattern triangle;
    EXPECT_TRUE(triangle.CanFit(0));
    EXPECT_TRUE(triangle.CanFit(4));
    const Vec3 anchor(10, 5, 20);
    // The last argument replaces the anchor's height, so its 5 does not show up. Each row lies 3
    // further back and starts half a step further left: x 10, then 7 and 13, then 4, 10 and 16.
    EXPECT_THAT(triangle.GetPositions(6, anchor, 0), ElementsAre(Vec3(10, 0, 20), Vec3(7, 0, 17), Vec3(13, 0, 17),
                                                                 Vec3(4, 0, 14), Vec3(10, 0, 14), Vec3(16, 0, 14)));
    // The mid point is the mean of the positions, not the middle of their extent: (20 + 2 * 17 + 3
    // * 14) / 6 = 16, where the extent would give 17.
    EXPECT_EQ(CoinRushSpawnController::GetMidPoint(triangle.GetPositions(6, anchor, 0)), Vec3(10, 0, 16));
    // Rows of 1 and 2 leave one position for the third, which is filled from its left end and not
    // centred.
    EXPECT_THAT(triangle.GetPositions(4, anchor, 1).back(), Vec3(4, 1, 14)) << "a short last row";
}

/// A run entered straight from the menu, as the result panel's offer does.
class CoinRushRun : public support::GameTest {
protected:
    CoinRushRun() {
        // Settings have to be in place before EnterRun launches the game; a test that wants quests
        // switches them back on first.
        Setting("enableQuests", false);
        Setting("upgradeLevelRequirement", 9);
    }

    void TearDown() override { Quit(); }

    // Starts a run with a known record: the 100 coins are the base for the balances checked later.
    void EnterRun(int level) {
        Launch([level](PlayerData& record) {
            record.SetLevel(level);
            record.SetCurrencyAmount(100);
        });
        match::GameController::Instance()->PrepareCoinRush();
        WaitForPanel("CoinRushPanel");
        // The length of the intro is measured from the moment the panel was found.
        _opened = engine::Time::Now();
    }

    static CoinRushController& Run() { return *match::SceneController::Instance()->CoinRushController(); }

    static CoinRushAgentController& Bot(std::size_t index) {
        return *Run().SpawnController().Bots().at(index)->GetComponent<CoinRushAgentController>();
    }

    static CoinRushPlayerController& Player() { return *Run().Player()->GetComponent<CoinRushPlayerController>(); }

    /// The floor sensor of a bot's body, and the pitch that it can touch.
    static match::TriggerBehaviour& Sensor(CoinRushAgentController& bot) {
        // Takes the first masked trigger below the bot, so the order of the sensors in the bot's
        // hierarchy matters here.
        return *bot.GetObject().GetComponentsInChildren<match::MaskedTriggerBehaviour>().at(0);
    }
    static engine::Collider& Grass() {
        for (auto* collider : match::SceneController::Instance()
                                  ->CurrentGameField()
                                  ->GetObject()
                                  .GetComponentsInChildren<engine::Collider>()) {
            if (collider->GetObject().Tag() == "Ground") {
                return *collider;
            }
        }
        // Throwing makes a field without a tagged ground fail here, since there would be no
        // collider to return a reference to.
        throw std::runtime_error("no ground");
    }

    double _opened = 0;
};

TEST_F(CoinRushRun, ARunThatKnocksNobodyOverPaysTheDefaultOnceTheTimeIsUp) {
    EnterRun(2);
    const CoinRushController* run = &Run();
    // Asks for the run again while one is open; the same controller must still be in place.
    match::GameController::Instance()->PrepareCoinRush();
    EXPECT_EQ(&Run(), run) << "a second tap on the offer starts no second run";
    EXPECT_EQ(Run().KnockOutBonus(), 8) << "a win at level 1 pays 100";
    int ended = 0;
    CoinRushController::MatchEnded().Subscribe(this, [&] { ++ended; });

    WaitFor("the start", [] { return Run().IsMatchStarted(); });
    // The bars slide in for half a second, and the tutorial stays two.
    EXPECT_NEAR(engine::Time::Now() - _opened, 2.5, 0.1);
    EXPECT_FALSE(IsShown("CoinRushPanel/Quests"));
    EXPECT_EQ(Run().SpawnController().Bots().size(), 6U);
    EXPECT_TRUE(Bot(0).Context()->MatchStarted());
    RunFrames();
    EXPECT_EQ(Text("CoinRushPanel/Seconds"), "30");

    WaitForPanel("CoinRushOverPanel", 40);
    EXPECT_EQ(ended, 1);
    // Nobody was knocked over, so the run pays a default of 10, and the record goes from 100 to
    // 110.
    EXPECT_EQ(Run().EarnedCoin(), 10);
    EXPECT_EQ(Record().CurrencyAmount(), 110);
    RunFor(2);
    EXPECT_EQ(Text("CoinRushOverPanel/EarnedCoins/Amount"), "10");
    EXPECT_EQ(Text("CoinRushOverPanel/Coins/Amount"), "110");
    EXPECT_TRUE(engine::Scene::FindAll<CoinRushAgentController>().empty());
    EXPECT_EQ(engine::Scene::FindObject("CoinRushBots"), nullptr) << "the waves' parent is gone with the run";

    // A video broken off must pay nothing and leave the offer on the panel.
    AbortVideo("CoinRushOverPanel/Multiply");
    EXPECT_TRUE(IsShown("CoinRushOverPanel/Multiply"));
    EXPECT_EQ(Record().CurrencyAmount(), 110);
}

TEST_F(CoinRushRun, FromLevelFourTheIntroShowsTheQuestsAndIsASecondShorter) {
    Setting("enableQuests", true);
    EnterRun(4);
    RunFor(1);
    Snapshot("coinrush-intro-quests");
    EXPECT_TRUE(IsShown("CoinRushPanel/Quests"));
    EXPECT_FALSE(IsShown("CoinRushPanel/Tutorial"));
    WaitFor("the start", [] { return Run().IsMatchStarted(); });
    // One second less than the 2.5 of a run that shows the tutorial.
    EXPECT_NEAR(engine::Time::Now() - _opened, 1.5, 0.1);
}

TEST_F(CoinRushRun, TheCharacterChargesWhileItRunsRagesAtAKnockOutAndStopsShortOnAHalt) {
    EnterRun(6);
    WaitFor("the start", [] { return Run().IsMatchStarted(); });
    CoinRushCharacterBehaviour& runner = *Run().Player();
    const CharacterStats& stats = runner.Stats();

    // Away from the bots, which come from ahead and never catch up.
    const Vec3 back(0, 0, -1);
    runner.Move(back * 0.1F);
    EXPECT_FALSE(runner.IsMoving()) << "too short a drag";
    runner.Move(back);
    // Three quarters of a charge, run twice with a halt between them. If the halt kept the charge,
    // the second stretch would reach 1.5 and the runner would be Charged, not Running.
    RunFor(stats.ChargeDuration * 0.75);
    EXPECT_EQ(runner.CurrentSpeedLevel(), CoinRushCharacterBehaviour::Running);
    EXPECT_NEAR(runner.Charge(), 0.75F, 0.05F);
    runner.Halt();
    EXPECT_EQ(runner.Charge(), 0);
    runner.Move(back);
    RunFor(stats.ChargeDuration * 0.75);
    EXPECT_EQ(runner.CurrentSpeedLevel(), CoinRushCharacterBehaviour::Running) << "a halt starts the charge again";

    // A knock-out while the charge builds sends it into a rage, which the end of the charge then calms.
    runner.TryRaging();
    EXPECT_EQ(runner.CurrentSpeedLevel(), CoinRushCharacterBehaviour::Raging);
    // The charge stood at about 0.75 when the rage began, so another half carries it past full and
    // the rage gives way to Charged.
    RunFor(stats.ChargeDuration * 0.5);
    EXPECT_EQ(runner.CurrentSpeedLevel(), CoinRushCharacterBehaviour::Charged);
    RunFor(1);
    EXPECT_FLOAT_EQ(runner.Speed(), stats.RunningSpeedThresholds[1]);

    // Read before the halt, because the time needed to stop follows from the speed at that moment.
    const float speed = runner.Speed();
    runner.Halt();
    runner.TryRaging();
    EXPECT_EQ(runner.CurrentSpeedLevel(), CoinRushCharacterBehaviour::Running) << "only a runner rages";
    // Braking is ten times as strong as the acceleration, so stopping takes speed / (10 *
    // acceleration); the 0.04 leaves room for the last frames.
    RunFor(speed / (10 * stats.Acceleration) + 0.04);
    EXPECT_EQ(runner.Speed(), 0);
}

TEST_F(CoinRushRun, AKnockedOverBotPaysOnceAndIsClearedAwayOnceThoughItBounces) {
    EnterRun(6);
    WaitFor("the start", [] { return Run().IsMatchStarted(); });
    std::vector<int> totals;
    CoinRushController::EarnedCoinChanged().Subscribe(this, [&](int total) { totals.push_back(total); });

    CoinRushAgentController& bot = Bot(0);
    engine::Object& body = bot.GetObject();
    // Both touches come in the same frame, so the bot must count as fallen from the first one on
    // and not after some delay.
    Player().NotifyTriggerEnter(bot);
    Player().NotifyTriggerEnter(bot);
    EXPECT_TRUE(bot.IsKnockedOut());
    EXPECT_THAT(totals, ElementsAre(Run().KnockOutBonus())) << "a second touch of a fallen bot pays nothing";

    // The body bounces: it touches the grass again while the disposer waits.
    Sensor(bot).TriggerEnter().Raise(Grass());
    RunFor(0.3);
    Sensor(bot).TriggerEnter().Raise(Grass());
    WaitFor(
        "the disposal", [&] { return !KivObjectPoolManager::IsSpawned(body); }, 5);
    RunFor(2);
    EXPECT_TRUE(engine::Ref<engine::Object>(&body)) << "not destroyed by a second return";
    // A body returned twice would be counted twice, and the pool could then hand the same bot out
    // for two places.
    EXPECT_EQ(KivObjectPoolManager::CountPooled(match::SceneController::Instance()->CoinRushBot), 1);

    // A bot switched off while its wait runs is not cleared away by that wait in its next life.
    CoinRushAgentController& other = Bot(1);
    Player().NotifyTriggerEnter(other);
    Sensor(other).TriggerEnter().Raise(Grass());
    // Switching off and on, with the bot still spawned, imitates its reuse. The wait begun by the
    // grass touch has to end with the switch-off, or the bot would vanish in its new life.
    other.GetObject().SetActive(false);
    other.GetObject().SetActive(true);
    RunFor(2);
    EXPECT_TRUE(KivObjectPoolManager::IsSpawned(other.GetObject()));
    EXPECT_TRUE(other.GetObject().IsActiveInHierarchy());
}

/// A bot of the Avoid state on a small field of four waypoints, with the player at the origin.
class AvoidTest : public support::EngineTest, public IAiAgent {
protected:
    AvoidTest() {
        Types().Add<CoinRushSceneData>();
        _field = &Load(R"({CoinRushSceneData: {waypoints: [./A, ./B, ./C, ./D]},
                          children: [{name: A, position: [20, 0, 0]}, {name: B, position: [-20, 0, 0]},
                                     {name: C, position: [10, 3, 10]}, {name: D, position: [10, 0, -10]}]})");
        _player = &Load("{position: [0, 0, 0]}");
        _bot = &Load("{position: [10, 0, 0], Animator: {}}");
        // A waypoint less than 3 away counts as reached.
        _stats.ReachingDistance = 3;
        // The context is built here and not with the members, after the objects that this agent's
        // getters hand out have been loaded.
        _context.emplace(*this);
        _context->Player = _player;
        _avoid.InitializeWithContext(GetAiStateMachine(), *_context);
    }

    engine::Object& GetTransform() const override { return *_bot; }
    engine::Animator& GetAiStateMachine() const override { return *_bot->GetComponent<engine::Animator>(); }
    const CharacterStats& GetStats() const override { return _stats; }

    engine::Object& Waypoint(const char* name) const { return *_field->Find(name); }
    // Names the waypoints from best to worst, so that a failed expectation is readable.
    std::vector<std::string> Ranking() const {
        std::vector<std::string> names;
        for (const engine::Object* waypoint : _avoid.RankWaypoints()) {
            names.push_back(waypoint->Name());
        }
        return names;
    }

    engine::Object* _field = nullptr;
    engine::Object* _player = nullptr;
    engine::Object* _bot = nullptr;
    CharacterStats _stats;
    std::optional<bot_ai::AIContext> _context;
    bot_ai::Avoid _avoid;
};

// A score is the player's distance to the waypoint minus the bot's: for C that is sqrt(200) - 10,
// about 4.1, and for B 20 - 30 = -10.
TEST_F(AvoidTest, WaypointsNearerTheBotThanThePlayerComeFirstAndAReachedOneDropsBelowTheTarget) {
    // Ground distances: A scores 10, C and D about 4.1 each (heights do not count), B -10.
    EXPECT_THAT(Ranking(), ElementsAre("A", "C", "D", "B")) << "equals keep the scene's order";

    // Reaching A: its 10 becomes -4, below the positive ones.
    _context->Target = &Waypoint("A");
    // From here A is sqrt(5), about 2.2, away, which is within reach, so the check remembers it.
    _bot->SetPosition({18, 0, 1});
    _avoid.CheckAndCacheWaypoint();
    // Back at the old spot the distances are as before, so the changed order comes from the
    // remembered waypoint and the new target alone.
    _bot->SetPosition({10, 0, 0});
    // B as the target: its -10 becomes -2, above the reached A.
    _context->Target = &Waypoint("B");
    EXPECT_THAT(Ranking(), ElementsAre("C", "D", "B", "A"));

    // Whichever it draws, it is one of the three best.
    for (int draw = 0; draw < 20; ++draw) {
        // The choice is random, so one draw would prove little; A is now fourth and must never
        // come up.
        EXPECT_NE(_avoid.GetBestWaypoint(), &Waypoint("A"));
    }
    _context->Player = nullptr;
    // Without a player there is nothing to flee from, and the answer is null, not a waypoint.
    EXPECT_EQ(_avoid.GetBestWaypoint(), nullptr);
}

using CrEarnedCoinElementTest = support::EngineTest;

TEST_F(CrEarnedCoinElementTest, SmallAmountsKeepASpaceAndLargeOnesAreShort) {
    // The trailing space stands where the short form has its unit letter.
    EXPECT_EQ(CrEarnedCoinElement::Format(7), "+7 ");
    EXPECT_EQ(CrEarnedCoinElement::Format(1500), "+1.5k");
}

} // namespace
} // namespace quendrix::coinrush
