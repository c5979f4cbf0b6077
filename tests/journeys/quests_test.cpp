/*
 * Follows daily quests from the draw of a set to its payment and replacement. Tests store a chosen
 * set in the player record before launch, play or raise match events, and read progress back from
 * QuestController in the order of the set. Rewards are checked through the currency amount, often
 * again after a restart, to show that a quest pays once. Time is moved by hand where a set has to
 * run out.
 */
#include "characters/character_behaviour.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "progression/quests/quest_controller.h"
#include "screens/quests/quest_elements.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using player::GenericTask;
using player::PlayMatchTask;
using player::QuestProgress;
using player::ScoreGoalTask;
using player::TaskType;
using progression::QuestController;

class QuestsJourney : public support::GameTest {
protected:
    using Quests = std::vector<std::shared_ptr<QuestProgress>>;

    /// Starts at level 4, with these quests stored for the next day.
    void LaunchWith(const Quests& quests) {
        // With the league on, a win at level 4 would bring its progress panel up as well, between
        // the match and the quest panel.
        Setting("leaderboardEnabled", false);
        Launch([&](PlayerData& record) {
            record.SetLevel(4);
            // The end lies a day ahead, so the stored set is still valid at launch and is not
            // replaced by a drawn one.
            record.SetDailyQuest(
                {quests, foundation::JsonDateTime::FromDateTime(engine::DateTime::UtcNow().AddDays(1))});
        });
    }

    // Copies the task into shared ownership and fixes the reward at 500, so expected sums in the
    // tests are multiples of 500. A progress above 0 stands for work done before the launch.
    template <class Task>
    static std::shared_ptr<QuestProgress> Quest(const std::string& id, Task task, std::uint32_t progress = 0) {
        return std::make_shared<QuestProgress>(std::make_shared<Task>(task), id, 500, progress);
    }

    static std::vector<std::uint32_t> Progress() {
        std::vector<std::uint32_t> progress;
        for (const auto& quest : QuestController::Instance()->CurrentDailyQuestProgresses()) {
            progress.push_back(quest->Progress());
        }
        return progress;
    }
};

TEST_F(QuestsJourney, ANewPlayerHasThreeQuestsOfDifferentKindsThatPayByDifficulty) {
    Launch();
    QuestController& controller = *QuestController::Instance();
    // Sets are drawn at random, so 50 are inspected, the first being the one the new player got at
    // launch. Each round checks the current set and then replaces it.
    for (int draw = 0; draw < 50; ++draw) {
        std::set<TaskType> types;
        std::vector<std::uint32_t> rewards;
        for (const auto& quest : controller.CurrentDailyQuestProgresses()) {
            types.insert(quest->Task->Type);
            rewards.push_back(quest->Reward);
            EXPECT_TRUE(controller.QuestIcon(quest->Id)) << quest->Id;
        }
        const auto win = static_cast<std::uint32_t>(match::GameController::CalculateCoinRewardForWin(1));
        // The set drops duplicates, so a size of three means that no two quests share a kind.
        ASSERT_EQ(types.size(), 3);
        // Order counts too: if a win paid 100, the rewards would have to be 200, 300 and 500.
        ASSERT_THAT(rewards, ::testing::ElementsAre(2 * win, 3 * win, 5 * win));
        controller.ReplaceDailyQuest(3, engine::DateTime::UtcNow().AddDays(1));
    }
    EXPECT_EQ(progression::TaskUtilities::CreateRandomTestQuest()->DisplayTarget(), 5);
}

TEST_F(QuestsJourney, AFinishedQuestOpensItsPanelBeforeTheResultAndPaysOnce) {
    LaunchWith({Quest("ScoreGoal", ScoreGoalTask(2, 0, false), 1), Quest("WinMatch", PlayMatchTask(4, 2, true, false)),
                Quest("CollectCoins", GenericTask(TaskType::CollectCoin, 2000, 4))});
    KickOff();
    Win();
    WaitForPanel("QuestPanel");
    // Read as the panel opens, before the quest's reward is added, so it holds the match's coins
    // alone.
    const float afterMatch = Record().CurrencyAmount();
    RunFor(3);
    Snapshot("quests_after_match");
    EXPECT_EQ(Record().CurrencyAmount(), afterMatch + 500);
    EXPECT_EQ(Text("Coins/Amount"), "500");
    // One goal takes the first quest from 1 to 2. The coin quest counts the 500 paid by that quest
    // as well as the coins of the match.
    EXPECT_THAT(Progress(), ::testing::ElementsAre(2, 1, afterMatch + 500));

    Tap("QuestPanel/Ok");
    WaitForPanel("GameOverPanel");
    Restart();
    Tap("Quests");
    WaitForPanel("QuestPanel");
    RunFor(3);
    EXPECT_EQ(Record().CurrencyAmount(), afterMatch + 500);
    Tap("QuestPanel/Ok");
    WaitForMenu();
}

TEST_F(QuestsJourney, ARewardLeftUnclaimedIsPaidAtAStart25HoursLater) {
    LaunchWith(
        {Quest("WinStreak", PlayMatchTask(3, 2, true, true), 3), Quest("ScoreGoal", ScoreGoalTask(2, 0, false))});
    // The streak quest already stands at 3 of 3, and losing the streak now must not take the
    // finished quest back.
    match::GameController::Instance()->StreakLost().Raise();
    Quit();
    // One hour more than the day for which the set was stored, so the next launch finds it run
    // out.
    Clock().Advance(25 * 3600);
    Launch();
    EXPECT_EQ(Record().CurrencyAmount(), 500);
    EXPECT_THAT(Progress(), ::testing::ElementsAre(0, 0, 0));
    Restart();
    EXPECT_EQ(Record().CurrencyAmount(), 500);
}

TEST_F(QuestsJourney, TheSetIsReplacedByAVideoAndByTheCountdown) {
    LaunchWith({Quest("ScoreGoal", ScoreGoalTask(2, 0, false), 1)});
    Tap("Quests");
    Tap("QuestPanel/Renew");
    // The stored set holds one quest and a drawn one three, so the size tells when the new set has
    // arrived.
    WaitFor(
        "a new set", [] { return Progress().size() == 3; }, 60);

    const auto renewed = QuestController::Instance()->CurrenDailyQuest();
    // Skips 84,605 of the day's 86,400 seconds in one frame, which leaves 29:55 at most. The extra
    // five seconds keep the label under half an hour; the next hour then passes the end.
    RunFrames(1, 23.5 * 3600 + 5);
    EXPECT_EQ(QuestController::Instance()->CurrenDailyQuest(), renewed);
    EXPECT_THAT(Text("Remaining"), ::testing::HasSubstr("00:29:"));
    RunFrames(1, 3600);
    EXPECT_NE(QuestController::Instance()->CurrenDailyQuest(), renewed);
}

TEST_F(QuestsJourney, OnlyWhatTheHumanDoesInPlayCounts) {
    LaunchWith({Quest("KnockDown", GenericTask(TaskType::KnockDown, 9, 1)),
                Quest("StealBall", GenericTask(TaskType::StealBall, 9, 3)),
                Quest("SlideGoal", ScoreGoalTask(9, 0, true))});
    Tap("Play");
    Tap("Countries/spain");
    Tap("Confirm");
    WaitFor("the quests under the lineup",
            [] { return !engine::Scene::FindAll<screens::TaskProgressInfoElement>().empty(); });
    RunFor(0.6);
    Snapshot("quests_lineup");
    WaitForKickOff();

    using match::CollisionResolveBehaviour;
    const match::GameFieldBehaviour& field = *match::SceneController::Instance()->CurrentGameField();
    auto* human = field.Players()[0].Get();
    auto* opponent = field.Players()[1].Get();
    auto* mate = field.Players()[2].Get();
    CollisionResolveBehaviour::SuccessfulTackle().Raise(*human, false);
    CollisionResolveBehaviour::SuccessfulTackle().Raise(*mate, false);
    // Three transfers reach the human, from the opponent, from a mate and from nobody, and just
    // one of them may count as a steal. The cast gives the null the same type as the others, which
    // the list needs.
    for (auto* from : {opponent, mate, static_cast<decltype(mate)>(nullptr)}) {
        CollisionResolveBehaviour::BallTransferred().Raise(from, human, *field.Ball());
    }
    Score(match::Side::Home);
    // The same tackle as before, but after the goal has stopped play, so the count stays at 1.
    CollisionResolveBehaviour::SuccessfulTackle().Raise(*human, false);
    EXPECT_THAT(Progress(), ::testing::ElementsAre(1, 1, 0));
}

TEST_F(QuestsJourney, AStreakQuestStartsOverWithTheStreak) {
    LaunchWith({Quest("WinStreak", PlayMatchTask(3, 2, true, true))});
    KickOff();
    Win();
    EXPECT_THAT(Progress(), ::testing::ElementsAre(1));
    WaitForPanel("GameOverPanel");
    RunFor(3);
    Tap("GameOverPanel/NextMatch");
    WaitForKickOff();
    Lose();
    // The loss alone leaves the streak standing, as a rematch may still save it. Going home gives
    // that up, and the progress falls to 0.
    EXPECT_THAT(Progress(), ::testing::ElementsAre(1));
    Tap("GameOverPanel/Home");
    WaitForMenu();
    EXPECT_THAT(Progress(), ::testing::ElementsAre(0));
}

} // namespace
} // namespace quendrix
