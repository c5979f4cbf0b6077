/*
 * Plays one coin run from the offer on the result panel through to the next ordinary match,
 * steering the player with a simulated thumb. ChaseBotsToTheEnd() drives the run frame by frame,
 * while subscriptions count knock-outs, falls and payments. Afterwards those counts are compared
 * with the run's own total and with the coins in the player's record.
 */
#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_character_controller.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/input.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/scene_controller.h"
#include "support/game/coin_rush_run.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using coinrush::CoinRushAgentController;
using coinrush::CoinRushCharacterBehaviour;
using coinrush::CoinRushController;
using engine::Input;
using engine::Vec2;
using ::testing::HasSubstr;

class CoinRushJourney : public support::GameTest {
protected:
    CoinRushJourney() {
        Setting("crEnabled", true);
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
        Setting("leaderboardEnabled", false);
        Setting("upgradeLevelRequirement", 9); // Keeps the upgrades' tutorial away.
    }

    void TearDown() override { Quit(); }

    // Looked up on each call through the current scene controller, so it can be used only while
    // that controller and its run exist.
    static CoinRushController& Run() { return *match::SceneController::Instance()->CoinRushController(); }

    static std::string LiveCamera() {
        return engine::Scene::Find<engine::CameraDirector>()->Live()->GetObject().Path();
    }

    /// Wins the match that completes level 5, and takes the offer of a run.
    void EnterTheRun() {
        support::WinTheOfferOfARun(*this, [](PlayerData& record) { record.SetCurrencyAmount(500); });
        RunFor(1);
        Snapshot("coinrush-offer");
        EXPECT_TRUE(IsShown("GameOverPanel/CoinRushBar")) << "the finished level, with the run as its reward";
        EXPECT_FALSE(IsShown("GameOverPanel/LevelBar"));
        EXPECT_EQ(Text("CoinRushBar/CurrentLevel"), "5");
        // The bar still names the level just finished, while the record has already moved on to
        // the next.
        EXPECT_EQ(Record().Level(), 6);
        Tap("GameOverPanel/CoinRush");
        WaitForPanel("CoinRushPanel");
    }

    /// Runs at the nearest bot that still stands, as a player's thumb would, until the run ends.
    void ChaseBotsToTheEnd() {
        // The thumb goes down at half the width and 0.3 of the height of the screen; later drags
        // are measured from this point.
        const Vec2 press = engine::Screen::Size() * Vec2(0.5F, 0.3F);
        bool pressing = false;
        // The condition doubles as the driver: it is evaluated repeatedly, queues the input for
        // that moment and returns true once the run is over.
        WaitFor(
            "the end of the run",
            [&] {
                const CoinRushCharacterBehaviour* player = Run().Player();
                const CoinRushCharacterBehaviour* prey =
                    player != nullptr ? support::NearestStandingBot(Run(), *player) : nullptr;
                if (prey == nullptr || !Run().IsMatchStarted()) {
                    // std::exchange returns the old value, so the release is queued once, when the
                    // chase stops, and not again while there is nothing to chase.
                    if (std::exchange(pressing, false)) {
                        Input::QueuePointerUp(Input::Pointer().position);
                    }
                    // Between waves there may be no bot standing while the match goes on; the
                    // thumb is then up and the wait continues. A missing player does not count as
                    // the end either.
                    return !Run().IsMatchStarted() && Run().Player() != nullptr;
                }
                if (!std::exchange(pressing, true)) {
                    Input::QueuePointerDown(press);
                }
                // Worked out anew each time, because the player and the bot both move and the
                // nearest bot can change.
                Input::QueuePointerMove(support::DragTowards(press, *player, *prey));
                // Reached only while there is a bot to chase, so the hook is not called on frames
                // without one.
                if (_onEachFrame) {
                    _onEachFrame();
                }
                return false;
            },
            40);
    }

    std::function<void()> _onEachFrame;
};

TEST_F(CoinRushJourney, KnocksBotsOverForCoinsThroughSixWavesAndGoesHomeToPlayOn) {
    EnterTheRun();
    const float coinsBefore = Record().CurrencyAmount();
    int knockOuts = 0;
    int falls = 0;
    coinrush::CoinRushCharacterController::RagdolledNotification().Subscribe(this, [&] { ++knockOuts; });
    CoinRushAgentController::Falled().Subscribe(this, [&] { ++falls; });
    std::vector<int> paid;
    CoinRushController::EarnedCoinChanged().Subscribe(this, [&](int total) { paid.push_back(total); });

    RunFor(0.6);
    Snapshot("coinrush-intro");
    WaitFor("the start of the run", [] { return Run().IsMatchStarted(); });
    EXPECT_EQ(Run().SpawnController().Bots().size(), 6U);
    EXPECT_THAT(LiveCamera(), HasSubstr("CoinRush"));
    RunFor(1);
    Snapshot("coinrush-run");

    // The first knock-out, a moment later: the body in the air and the coin over the player's head.
    double knockedAt = 0;
    // knockedAt is 0 while waiting, a time after the first knock-out, and -1 if a bot fell before
    // any knock-out. In that last case no knock-out pictures are taken; a time already stored is
    // kept.
    CoinRushAgentController::Falled().Subscribe(this, [&] { knockedAt = knockedAt == 0 ? -1 : knockedAt; });
    coinrush::CoinRushCharacterController::RagdolledNotification().Subscribe(this, [&] {
        if (knockedAt == 0) {
            knockedAt = engine::Time::Now();
        }
    });
    int shots = 0;
    bool midway = false;
    _onEachFrame = [&] {
        if (!midway && Run().RemainingTime() < 15) {
            midway = true;
            Snapshot("coinrush-midway");
        }
        // The three pictures fall due 0.15, 0.40 and 0.65 seconds after the knock-out.
        if (knockedAt > 0 && shots < 3 && engine::Time::Now() > knockedAt + 0.15 + 0.25 * shots) {
            Snapshot("coinrush-knockout-" + std::to_string(shots++));
        }
    };
    ChaseBotsToTheEnd();
    EXPECT_EQ(Run().SpawnController().Bots().size(), 36U) << "six waves of six";
    EXPECT_GE(knockOuts, 3);
    EXPECT_GE(falls, 1);
    const int bonus = Run().KnockOutBonus();
    // With a bonus of zero the sums below would agree whatever had been counted, so the test stops
    // here.
    ASSERT_GT(bonus, 0);
    ASSERT_EQ(paid.size(), static_cast<std::size_t>(knockOuts));
    // Each event carries the running total, not the single payment: after three knock-outs the
    // last value is three times the bonus.
    EXPECT_EQ(paid.back(), knockOuts * bonus);
    EXPECT_EQ(Run().EarnedCoin(), knockOuts * bonus);
    EXPECT_EQ(Record().CurrencyAmount(), coinsBefore + static_cast<float>(knockOuts * bonus));

    WaitForPanel("CoinRushOverPanel");
    EXPECT_TRUE(engine::Scene::FindAll<CoinRushAgentController>().empty()) << "every bot is cleared away";
    RunFor(2);
    Snapshot("coinrush-result");
    // Read before the video, since the run's coins are already in the record and tripling adds
    // twice this amount.
    const int earned = Run().EarnedCoin();
    WatchVideo("CoinRushOverPanel/Multiply");
    RunFor(2);
    Snapshot("coinrush-tripled");
    EXPECT_EQ(Record().CurrencyAmount(), coinsBefore + static_cast<float>(3 * earned));
    EXPECT_FALSE(IsShown("CoinRushOverPanel/Multiply"));

    Tap("CoinRushOverPanel/Continue");
    WaitForMenu();
    KickOff();
    Win();
    // A single win does not complete level 6, and the run itself has not moved the level.
    EXPECT_EQ(Record().Level(), 6);
}

} // namespace
} // namespace quendrix
